import QtQuick
import Controls

Button {
    property bool selected: false

    height: 64
    look: selected ? "secondary" : "plain"
    tone: selected ? Theme.blue : Theme.well
}
