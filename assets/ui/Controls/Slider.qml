import QtQuick

Item {
    id: root
    property string widgetKind: "Slider"
    // What the widget starts with.
    property real from: 0
    property real to: 1
    property real value: 0
    property bool wholeNumbers: false
    // Like the bars, it runs from the side where reading starts; the widget reads this to map the finger's place.
    readonly property bool mirrored: LayoutMirroring.enabled

    property color tone: Theme.blue
    property real position: 0 // Driven by the widget, from 0 to 1.
    property bool pressed: false
    readonly property real inset: knob.width / 2

    implicitWidth: 360
    implicitHeight: Theme.buttonHeight

    ProgressBar {
        anchors.centerIn: parent
        width: root.width - root.inset
        height: 24
        fill: root.position
        tint: root.enabled ? root.tone : Theme.grey
    }
    Rectangle {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.start((root.width - width) * root.position, width, root.width, root.mirrored)
        width: 52
        height: 52
        radius: 26
        scale: root.pressed ? 1.12 : 1
        border { width: 6; color: root.enabled ? root.tone : Theme.grey }
    }
}
