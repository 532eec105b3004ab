import QtQuick

// The dot that says there is something new, on its parent's top right corner.
Rectangle {
    x: parent.width - 20
    y: -8
    width: 28
    height: 28
    radius: 14
    color: Theme.red
    border { width: 3; color: "white" }
}
