import QtQuick

Item {
    id: root
    property string widgetKind: "Slider"
    // What the widget starts with.
    property real from: 0
    property real to: 1
    property real value: 0
    property bool wholeNumbers: false
    // It runs from the left in every language, as the widget maps the finger's place to a value.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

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
        x: (root.width - width) * root.position
        width: 52
        height: 52
        radius: 26
        scale: root.pressed ? 1.12 : 1
        border { width: 6; color: root.enabled ? root.tone : Theme.grey }
    }
}
