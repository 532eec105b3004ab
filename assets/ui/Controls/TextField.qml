import QtQuick

Rectangle {
    id: root
    property string widgetKind: "TextField"
    property alias placeholder: hint.text
    property alias placeholderKey: hint.textKey
    property alias size: hint.size
    readonly property TextInput editor: input

    implicitWidth: 420
    implicitHeight: Theme.buttonHeight
    radius: Theme.radius
    color: enabled ? Theme.card : Theme.well
    border { width: 3; color: input.cursorVisible ? Theme.blue : Theme.line }

    Label {
        id: hint
        anchors.fill: input
        size: Theme.textLarge
        color: Theme.grey
        visible: input.length === 0 && !input.cursorVisible
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        clip: true
        color: Theme.ink
        selectionColor: Theme.blue
        font { family: Theme.font; bold: true; pixelSize: hint.size }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        cursorDelegate: Rectangle { width: 3; color: Theme.blue; visible: input.cursorVisible }
    }
}
