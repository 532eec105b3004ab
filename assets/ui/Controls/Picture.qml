import QtQuick

// A drawing or PNG by its resource path, without the ending.
Image {
    property string widgetKind: "Image"
    property string picture
    property color tint: "white"

    width: 64
    height: 64
    source: !picture ? "" : "image://picture/" + picture + (Qt.colorEqual(tint, "white") ? "" : "?" + String(tint).slice(1))
    sourceSize: Qt.size(width, height)
    fillMode: Image.PreserveAspectFit
    mipmap: !picture.startsWith("ui/") && !picture.startsWith("memory/")
}
