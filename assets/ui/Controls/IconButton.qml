import QtQuick

Button {
    look: "secondary"
    implicitWidth: Theme.buttonHeight
    iconSize: Math.round(width * 0.56)
}
