import QtQuick
import Controls

// The Buttons "minus" and "plus" around the Label "amount".
Row {
    id: root
    property int size: 56

    IconButton { objectName: "minus"; width: root.size; height: root.size + 4; icon: "minus"; look: "plain"; tone: Theme.well }
    Label { objectName: "amount"; width: 44; height: root.size }
    IconButton { objectName: "plus"; width: root.size; height: root.size + 4; icon: "plus"; look: "plain"; tone: Theme.well }
}
