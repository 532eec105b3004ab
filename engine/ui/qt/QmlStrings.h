#pragma once

#include <QObject>
#include <functional>
#include <string>

namespace engine {

/// The singleton `Strings` of the QML module `Engine`.
class QmlStrings : public QObject {
    Q_OBJECT
    /// Grows at each change of language; a binding that reads it follows the language.
    Q_PROPERTY(int revision MEMBER revision NOTIFY changed)
    /// The language of the pictures: a picture's address carries it, so that a change loads the picture again.
    Q_PROPERTY(QString language READ Language NOTIFY changed)
    /// Whether that language reads from the right, which mirrors every layout.
    Q_PROPERTY(bool rightToLeft READ RightToLeft NOTIFY changed)

public:
    static void SetTranslator(std::function<std::string(const std::string&)> translator);
    void Refresh();
    QString Language() const;
    bool RightToLeft() const;

    Q_INVOKABLE QString lookUp(const QString& key) const;
    /// Turns a label's text into the toolkit's styled text, with sprites of that height.
    Q_INVOKABLE QString markup(const QString& text, int spriteSize, bool rightToLeft) const;

Q_SIGNALS:
    void changed();

private:
    int revision = 1;
};

} // namespace engine
