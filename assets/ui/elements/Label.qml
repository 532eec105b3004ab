import QtQuick

Element {
    id: root
    widgetKind: "Label"
    property string text
    property string textKey
    property bool rightToLeft
    property color color: textColor
    property bool wrap: false
    readonly property string caption: text

    extraWidth: body.implicitWidth
    extraHeight: body.implicitHeight

    Caption {
        id: body
        x: root.paddingLeft
        y: root.paddingTop
        width: root.width - root.paddingLeft - root.paddingRight
        caption: root.text
        size: root.fontSize
        color: root.color
        font.italic: root.italic
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        // A line that does not fit ends in an ellipsis rather than run over its neighbours.
        elide: root.wrap ? Text.ElideNone : Text.ElideRight
    }
}
