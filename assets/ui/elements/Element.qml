import QtQuick
import QtQuick.Layouts

// A box of the element tree. Its children stack in a column, or side by side when `row` is set. Every property here
// is a style property that the element's C++ side or a style sheet may set.
Item {
    id: root
    property string widgetKind: ""
    property real radius: 0
    property bool row: false
    property real fixedWidth: -1
    property real fixedHeight: -1
    property real widthPercent: -1
    property real heightPercent: -1
    property real grow: 0
    property real marginLeft: 0
    property real marginTop: 0
    property real marginRight: 0
    property real marginBottom: 0
    property real paddingLeft: 0
    property real paddingTop: 0
    property real paddingRight: 0
    property real paddingBottom: 0
    property real spacing: 0
    property color background: "transparent"
    property string picture: ""
    property real borderWidth: 0
    property color borderColor: "transparent"
    property color textColor: "#e6e6e6"
    property real fontSize: 12
    property bool italic: false
    property bool absolute: false
    property real absLeft: NaN
    property real absTop: NaN
    property real absRight: NaN
    property real absBottom: NaN
    property Item container: box
    readonly property bool inRow: parent !== null && parent.isRow === true
    readonly property real usedWidth: widthPercent >= 0 && parent ? parent.width * widthPercent / 100
                                                                  : fixedWidth >= 0 ? fixedWidth : -1
    readonly property real usedHeight: heightPercent >= 0 && parent ? parent.height * heightPercent / 100
                                                                    : fixedHeight >= 0 ? fixedHeight : -1

    implicitWidth: Math.max(box.implicitWidth, extraWidth) + paddingLeft + paddingRight
    implicitHeight: Math.max(box.implicitHeight, extraHeight) + paddingTop + paddingBottom
    // What a control draws beside its children, such as a caption.
    property real extraWidth: 0
    property real extraHeight: 0
    property real contentTop: 0

    // In a row, shares of the width are weights of the space there is, so they never depend on the row's own size.
    readonly property bool shareOfRow: inRow && widthPercent >= 0 && !absolute
    Layout.fillWidth: shareOfRow || (inRow ? grow > 0 : usedWidth < 0)
    Layout.fillHeight: inRow ? usedHeight < 0 : grow > 0
    Layout.preferredWidth: shareOfRow ? widthPercent : usedWidth
    Layout.preferredHeight: usedHeight
    Layout.maximumWidth: usedWidth >= 0 && !shareOfRow ? usedWidth : Number.POSITIVE_INFINITY
    Layout.maximumHeight: usedHeight >= 0 ? usedHeight : Number.POSITIVE_INFINITY
    Layout.leftMargin: marginLeft
    Layout.topMargin: marginTop
    Layout.rightMargin: marginRight
    Layout.bottomMargin: marginBottom

    anchors.left: absolute && !isNaN(absLeft) ? parent.left : undefined
    anchors.leftMargin: absolute && !isNaN(absLeft) ? absLeft : 0
    anchors.top: absolute && !isNaN(absTop) ? parent.top : undefined
    anchors.topMargin: absolute && !isNaN(absTop) ? absTop : 0
    anchors.right: absolute && !isNaN(absRight) ? parent.right : undefined
    anchors.rightMargin: absolute && !isNaN(absRight) ? absRight : 0
    anchors.bottom: absolute && !isNaN(absBottom) ? parent.bottom : undefined
    anchors.bottomMargin: absolute && !isNaN(absBottom) ? absBottom : 0
    width: absolute && usedWidth >= 0 ? usedWidth : implicitWidth
    height: absolute && usedHeight >= 0 ? usedHeight : implicitHeight

    Rectangle {
        anchors.fill: parent
        z: -1
        visible: root.background.a > 0 || root.borderWidth > 0
        color: root.background
        radius: root.radius
        border { width: root.borderWidth; color: root.borderColor }
    }
    Image {
        anchors.fill: parent
        z: -1
        visible: root.picture !== ""
        source: root.picture === "" ? "" : "image://picture/" + root.picture
        fillMode: Image.PreserveAspectFit
        smooth: false
    }
    GridLayout {
        id: box
        readonly property bool isRow: root.row
        x: root.paddingLeft
        y: root.paddingTop + root.contentTop
        // Without a child that takes the spare room, children keep to the start rather than spread out.
        readonly property bool growsAlong: {
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.visible && (child.grow > 0 || (root.row ? child.widthPercent >= 0 : child.heightPercent >= 0)))
                    return true
            }
            return false
        }
        readonly property real roomWidth: Math.max(0, root.width - root.paddingLeft - root.paddingRight)
        readonly property real roomHeight: Math.max(0, root.height - root.paddingTop - root.paddingBottom - root.contentTop)
        width: root.row && !growsAlong ? Math.min(implicitWidth, roomWidth) : roomWidth
        height: !root.row && !growsAlong ? Math.min(implicitHeight, roomHeight) : roomHeight
        flow: root.row ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: root.row ? 1 : -1
        columns: root.row ? -1 : 1
        rowSpacing: root.spacing
        columnSpacing: root.spacing
    }
}
