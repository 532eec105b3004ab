import QtQuick

Toggle {
    id: root
    property alias text: face.text
    property alias textKey: face.textKey
    property alias labelName: face.labelName
    property alias icon: face.icon

    implicitWidth: face.implicitWidth
    implicitHeight: 68

    Button {
        id: face
        anchors.fill: parent
        look: root.checked ? "secondary" : "plain"
        tone: root.checked ? Theme.blue : Theme.well
        pressed: root.pressed
        textSize: Theme.textBody
        iconSize: 34
    }
}
