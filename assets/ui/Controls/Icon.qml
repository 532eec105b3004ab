import QtQuick

// One of assets/ui/icons by name. Most are white, to be tinted.
Picture {
    property string name
    property int size: 40

    picture: name ? "ui/icons/" + name : ""
    width: size
    height: size
}
