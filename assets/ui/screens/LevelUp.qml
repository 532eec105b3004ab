import QtQuick
import Controls

Dialog {
    titleKey: "UI_LEVEL_UP"
    tone: Theme.orange
    closable: false
    panelHeight: 560

    component Reward: Card {
        property alias picture: image.picture
        property alias amountName: amount.objectName

        width: 210
        height: 80

        Picture { id: image; x: Theme.start(14, width, parent.width, LayoutMirroring.enabled); y: 10; width: 60; height: 60 }
        Label { id: amount; anchors { fill: parent; leftMargin: 80; rightMargin: 12 } size: 34 }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124

        Picture { objectName: "rays"; anchors.centerIn: parent; width: 290; height: 290; picture: "ui/art/rays" }
        Rectangle { anchors.centerIn: parent; width: 150; height: 150; radius: 75; color: Theme.blue; border { width: 8; color: Theme.yellow } }
        Label { objectName: "level"; anchors.centerIn: parent; size: 80; outlined: true }
        Icon { objectName: "badge"; anchors.centerIn: parent; size: 200; name: "star"; tint: Theme.yellow }
    }
    // Says what the number is from the first moment, while the badge and the rewards still wait to come in.
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 212; width: 400; textKey: "UI_STORE_LEVEL"; size: Theme.textLarge }
    // The rewards' tray springs in with them, so that the count-up never shows an empty box.
    Rectangle {
        objectName: "rewards"
        x: parent.width / 2 - 234; y: 266; width: 468; height: 100; radius: Theme.radius; color: Theme.well
        scale: Math.max(0, money.scale, premium.scale)
    }
    Reward { id: money; objectName: "money"; x: Theme.start(parent.width / 2 - 222, width, parent.width, LayoutMirroring.enabled); y: 276; picture: "ui/sprites/0"; amountName: "moneyAmount" }
    Reward { id: premium; objectName: "premium"; x: Theme.start(parent.width / 2 + 12, width, parent.width, LayoutMirroring.enabled); y: 276; picture: "ui/sprites/1"; amountName: "premiumAmount" }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { objectName: "claim"; width: 280; textKey: "UI_CLAIM" }
        Button { objectName: "claimWithAd"; width: 280; look: "video"; textKey: "UI_CLAIM_DOUBLE" }
    }
}
