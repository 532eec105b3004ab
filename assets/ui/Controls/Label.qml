import QtQuick
import Engine

// Text by `textKey` or `text`. It shrinks rather than overflow the width it is given.
Item {
    id: root
    property string widgetKind: "Label"
    property string text
    property string textKey
    property bool rightToLeft
    property color color: outlined ? "white" : Theme.ink
    property int size: Theme.textBody
    property int align: Text.AlignHCenter
    property bool wrap: false
    // White with a dark edge, for text over the world or a colour.
    property bool outlined: false
    property color outlineColor: Theme.ink

    readonly property string caption: textKey && Strings.revision ? Strings.lookUp(textKey) : text
    readonly property bool arabic: /[\u0600-\u06ff]/.test(caption)
    readonly property real textWidth: body.contentWidth

    implicitWidth: wrap ? 400 : body.implicitWidth
    implicitHeight: Math.ceil(size * 1.3) + (body.lineCount > 1 ? Math.ceil(body.height * (1 - 1 / body.lineCount)) : 0)

    Text {
        id: body
        // Mirrored layouts turn the alignment round. This asks the mirroring itself and not the text's effective
        // alignment, which is not told of a mirroring that came before the layout was complete: a screen made while
        // the language already reads from the right would keep its labels at the left.
        readonly property real side: root.align === Text.AlignHCenter ? 0.5
                                     : (root.align === Text.AlignRight) !== LayoutMirroring.enabled ? 1 : 0

        x: Math.round((root.width - width * scale) * side)
        // The Arabic font leaves room for stacked vowel marks, which would spread a paragraph out.
        lineHeight: root.arabic && textFormat === Text.StyledText ? 0.7 : 1
        y: Math.round((root.height - height) / 2 - (1 - lineHeight) * root.size * scale * 0.4)
        // Its own width when it does not wrap. Not by undefined: the toolkit then keeps this binding and the scale's,
        // and so the whole label's context, after the label is destroyed, which every list of labels would leak.
        width: root.wrap ? root.width : implicitWidth
        transformOrigin: Item.Left
        scale: Math.min(1, root.width / Math.max(1, width), lineCount > 1 ? root.height / root.implicitHeight : 1)
        text: Strings.revision ? Strings.markup(root.caption, root.size * 1.15, root.rightToLeft) : ""
        // Styled text is far cheaper, but misplaces pictures in a line that runs from the right.
        textFormat: root.arabic && root.caption.includes("<sprite") ? Text.RichText : Text.StyledText
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        horizontalAlignment: root.align
        color: root.color
        style: root.outlined ? Text.Outline : Text.Normal
        styleColor: root.outlineColor
        font { family: Theme.font; bold: true; pixelSize: root.size }
    }
}
