import QtQuick

Row {
    property string widgetKind: "ToggleGroup"

    spacing: 10
}
