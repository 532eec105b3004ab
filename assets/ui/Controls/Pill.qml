import QtQuick

// The dark ground for text over the world.
Rectangle {
    implicitHeight: 52
    radius: Math.min(height / 2, 26)
    color: Theme.glass
}
