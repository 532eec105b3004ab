import QtQuick

Element {
    id: root
    widgetKind: "Button"
    property string text
    property string textKey
    property bool pressed: false

    background: pressed ? "#5a5a66" : "#3c3c46"
    borderWidth: 1
    borderColor: "#6a6a78"
    radius: 3
    paddingLeft: 8
    paddingRight: 8
    paddingTop: 3
    paddingBottom: 3
    opacity: enabled ? 1 : 0.45
    extraWidth: body.implicitWidth
    extraHeight: body.implicitHeight

    clip: true

    Caption {
        id: body
        anchors.centerIn: parent
        caption: root.text
        size: root.fontSize
        color: root.textColor
        font.italic: root.italic
    }
}
