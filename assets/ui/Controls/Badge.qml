import QtQuick

// The dot that says there is something new, on its parent's top right corner.
Rectangle {
    x: Theme.start(parent.width - 20, width, parent.width, LayoutMirroring.enabled)
    y: -8
    width: 28
    height: 28
    radius: 14
    color: Theme.red
    border { width: 3; color: "white" }
}
