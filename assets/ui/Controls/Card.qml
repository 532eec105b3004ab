import QtQuick

// One entry of a list or grid.
Rectangle {
    property bool selected: false

    radius: Theme.radius
    color: Theme.card
    border { width: selected ? 4 : 2; color: selected ? Theme.green : Theme.line }
}
