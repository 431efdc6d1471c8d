// The translations are complete for the sources as they are: scripts/update-translations
// writes fresh copies of the .ts files into a scratch folder, so a text that a source
// gained and no translator has seen yet shows up here, by its language, context and
// text. A translation must also keep what the program relies on: its values (%1, %2,
// ...), the mark that starts a transcript line ("!", "< ", "> ") and the blanks at
// either end, where the text is joined to another.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().finished = xml.attributes().value("type").isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression number("%[1-9]");
    QSet<QString> found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QString LineMark(const QString& text) {
    for (const QString mark : {"< ", "> ", "!"})
        if (text.startsWith(mark))
            return mark;
    return {};
}

// The blanks before and after the words.
QString Outer(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    qsizetype end = text.size();
    while (end > start && text[end - 1].isSpace())
        --end;
    return text.left(start) + u'|' + text.mid(end);
}

TEST(Translations, EveryTextOfTheSourcesIsTranslatedAndKeepsItsValuesAndMarks) {
    const lexon::test::TempDir fresh;
    const std::string update = std::string(LEXON_SOURCE_DIR) + "/scripts/update-translations '" +
                               fresh.path().string() + "'";
    ASSERT_EQ(std::system(update.c_str()), 0) << update;

    for (const char* language : {"de", "es", "fr"}) {
        const QString file = QString("lexon_%1.ts").arg(language);
        const std::vector<Message> messages =
            ReadTs(QString::fromStdString(fresh.path().string()) + '/' + file);
        EXPECT_FALSE(messages.empty()) << file.toStdString();
        for (const Message& m : messages) {
            const std::string where = file.toStdString() + " [" + m.context.toStdString() + "] \"" +
                                      m.source.toStdString() + "\"";
            if (!m.finished || m.translation.isEmpty()) {
                ADD_FAILURE() << where << " has no finished translation";
                continue;
            }
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source))
                << where << ": the values differ in \"" << m.translation.toStdString() << "\"";
            EXPECT_EQ(LineMark(m.translation), LineMark(m.source))
                << where << ": the line mark differs in \"" << m.translation.toStdString() << "\"";
            EXPECT_EQ(Outer(m.translation), Outer(m.source))
                << where << ": the outer blanks differ in \"" << m.translation.toStdString()
                << "\"";
        }
    }
}

}  // namespace
