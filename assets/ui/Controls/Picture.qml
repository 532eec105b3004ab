import QtQuick
import Engine

// A drawing or PNG by its resource path, without the ending, in the player's language where it has a copy in it.
Image {
    property string widgetKind: "Image"
    property string picture
    property color tint: "white"

    width: 64
    height: 64
    source: !picture ? "" : "image://picture/" + picture + (Qt.colorEqual(tint, "white") ? "" : "?" + String(tint).slice(1))
                            + (Strings.language ? "@" + Strings.language : "")
    sourceSize: Qt.size(width, height)
    fillMode: Image.PreserveAspectFit
    mipmap: !picture.startsWith("ui/") && !picture.startsWith("memory/")
}
