import QtQuick
import Controls
import "../screens"

Card {
    width: 290
    height: 70
    radius: 12

    Label { objectName: "name"; x: 10; y: 6; width: 126; align: Text.AlignLeft; size: 21 }
    Label { objectName: "total"; x: 10; y: 34; width: 126; align: Text.AlignLeft; size: 21; color: Theme.green }
    Stepper { x: 142; y: 9; size: 48 }
}
