import QtQuick
import Controls

// A caption on the left with its value or control on the right.
Item {
    property alias captionKey: caption.textKey
    property alias size: caption.size
    // Adds a Label of that name for the value.
    property alias valueName: value.objectName

    width: parent.width
    height: 42

    Label { id: caption; objectName: "caption"; anchors.left: parent.left; width: parent.width * 0.58; height: parent.height; align: Text.AlignLeft; color: Theme.inkSoft }
    Label { id: value; anchors.right: parent.right; width: parent.width * 0.4; height: parent.height; align: Text.AlignRight; size: caption.size }
}
