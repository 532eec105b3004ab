import QtQuick
import Engine

// The text of a control, in the tester font, with <color=...> tags.
Text {
    property string caption
    property real size: 12
    textFormat: Text.StyledText
    text: Strings.revision >= 0 ? Strings.markup(caption, size, false) : ""
    font { family: "DejaVu Sans"; pixelSize: Math.max(1, size) }
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideNone
}
