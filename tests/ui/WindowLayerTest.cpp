#include <gtest/gtest.h>

#include <limits>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/RecordingDialogs.h"
#include "ui/GameUi.h"
#include "ui/PictureCache.h"
#include "ui/kinds/CaptionButton.h"
#include "WindowedGame.h"

namespace zorb::ui {
namespace {


TEST_F(WindowedGame, StartingAGameShowsThePlayersNameOnTheMainScreen) {
    ASSERT_NE(window("Form28"), nullptr);
    EXPECT_TRUE(window("Form28")->isVisible());
    EXPECT_EQ(window("Form1"), nullptr) << "the main screen is made only when it is first shown";

    startPlaying(QStringLiteral("Вася"));

    ASSERT_NE(window("Form1"), nullptr);
    EXPECT_TRUE(window("Form1")->isVisible());
    EXPECT_FALSE(window("Form28")->isVisible());
    EXPECT_EQ(widget<QLabel>("Form1.Label29")->text(), QStringLiteral("Ваше имя(ник): Вася"));
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(ui_.clock().armedFor(), game().screens.nextDue()) << "the clock waits for the next due timer";
    EXPECT_TRUE(game().element("Form1.Timer1").enabled());
}

TEST_F(WindowedGame, APictureButtonWithoutItsPictureIsDrawnAndClickable) {
    QWidget* start = widget("Form28.Image1");
    const QImage normal = start->grab().toImage();
    moveOver(start, corner());
    ASSERT_EQ(shown("Form28.Image1"), button("Form28.Image1").hover);
    const QImage hovered = start->grab().toImage();
    EXPECT_NE(normal, hovered) << "the button lights up under the pointer";
    EXPECT_NE(normal.pixel(start->width() / 2, start->height() / 2), normal.pixel(0, 0))
        << "a button shape, not an empty rectangle";

    QTest::mouseClick(start, Qt::LeftButton, {}, corner());
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"Вы не ввели имя"});

    startPlaying(QStringLiteral("Петя"));
    const QImage enabled = widget("Form1.Image1")->grab().toImage();
    const QImage disabled = widget("Form1.Image2")->grab().toImage();  // "Программы": locked at the start
    EXPECT_NE(enabled, disabled) << "a locked activity looks locked";
}

// The pointer is over the topmost element the player can use there, or over the bare window; never both.
TEST_F(WindowedGame, PointerMovesGoToTheElementOrToTheBareWindow) {
    startPlaying(QStringLiteral("Оля"));
    QTest::mouseClick(widget("Form1.Label35"), Qt::LeftButton);  // "Развлечения"
    ASSERT_TRUE(window("Form4")->isVisible());

    const Element& prices = game().element("Form4.Panel1");
    moveOver(widget("Form4.Label5"), {4, 4});  // the caption of "Сходить в парк"
    EXPECT_TRUE(prices.visible());
    EXPECT_EQ(widget<QLabel>("Form4.Label13")->text(), QStringLiteral("Стоимость: 5$"));
    EXPECT_EQ(shown("Form4.Image5"), button("Form4.Image5").hover) << "the bare window heard the same move";

    moveOver(window("Form4")->findChild<QWidget*>(QStringLiteral("client")), {224, 200});
    EXPECT_FALSE(prices.visible());
    EXPECT_EQ(shown("Form4.Image5"), button("Form4.Image5").normal);

    // A paused main screen disables its buttons: the pointer over one is over the bare window.
    QTest::mouseClick(widget("Form4.Label2"), Qt::LeftButton);  // "Назад"
    QWidget* computer = widget("Form1.Image1");
    moveOver(computer, corner());
    ASSERT_EQ(shown("Form1.Image1"), button("Form1.Image1").hover);
    ui_.windows().action(game().element("Form1.N17"))->trigger();  // "Пауза"
    ASSERT_FALSE(game().element("Form1.Image1").enabled());
    moveOver(computer, corner() + QPoint(2, 2));
    EXPECT_EQ(shown("Form1.Image1"), button("Form1.Image1").normal);
}

// A picture is drawn whole in its element's place, whatever its own size: copied as it is at its own size, and
// resampled to the place at any other (kept for the next repaints, and again when the picture changes).
TEST_F(WindowedGame, APictureIsDrawnWholeAtItsOwnSizeAndAtAnother) {
    QWidget* start = widget("Form28.Image1");
    const QSize place = start->size();
    QTemporaryDir folder;
    // Four quarters of four colours, at a size of its own.
    auto quarters = [&](const QSize& size, const QString& name) {
        QImage image(size, QImage::Format_RGB32);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                image.setPixel(x, y, colours[(y * 2 / size.height()) * 2 + x * 2 / size.width()].rgb());
            }
        }
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return std::pair{image, path.toStdString()};
    };
    auto quarterOf = [](const QImage& drawn, int column, int row) {
        return QColor(drawn.pixel(drawn.width() * (1 + 2 * column) / 4, drawn.height() * (1 + 2 * row) / 4));
    };
    struct Case {
        const char* what;
        QSize size;
    };
    for (const Case& c : {Case{"its own size", place}, Case{"twice its place", place * 2},
                          Case{"a third of it, out of shape", QSize(place.width() / 3, place.height() / 2)}}) {
        SCOPED_TRACE(c.what);
        const auto [picture, path] = quarters(c.size, QString::fromLatin1(c.what).replace(' ', '_') + ".png");
        game().element("Form28.Image1").loadPicture(path);
        const QImage drawn = start->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), place);
        if (c.size == place) {
            EXPECT_EQ(drawn, picture) << "at its own size a picture is copied as it is";
        }
        for (int quarter = 0; quarter < 4; ++quarter) {
            EXPECT_EQ(quarterOf(drawn, quarter % 2, quarter / 2), quarterOf(picture, quarter % 2, quarter / 2))
                << "quarter " << quarter;
        }
        EXPECT_EQ(start->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn) << "drawn again alike";
    }
}

// The rows of a widget's picture that hold dark ink (text), inside its bevel.
std::pair<int, int> inkRows(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The four victory variants stand side by side: one type for all, and a caption too long for its button
// goes onto a second line rather than into smaller type.
TEST_F(WindowedGame, VictoryVariantsShareOneTypeAndLongCaptionsTakeTwoLines) {
    const char* variants[] = {"Form28.Button2", "Form28.Button3", "Form28.Button4", "Form28.Button9"};
    const QFont windowFont = window("Form28")->font();
    int wrapped = 0;
    for (const char* path : variants) {
        auto* button = dynamic_cast<CaptionButton*>(widget(path));
        ASSERT_NE(button, nullptr) << path;
        EXPECT_EQ(button->font(), windowFont) << path;
        EXPECT_EQ(button->text(), QString::fromStdString(game().element(path).text())) << "the whole caption stays";
        const QFontMetrics metrics(button->font());
        const int room = button->width() - 8;
        const auto [top, bottom] = inkRows(button);
        if (metrics.horizontalAdvance(button->text()) <= room) {
            EXPECT_EQ(button->lines(), QStringList{button->text()}) << path;
            EXPECT_LE(bottom - top, metrics.height()) << path << ": one line drawn";
            continue;
        }
        ++wrapped;
        ASSERT_EQ(button->lines().size(), 2) << path;
        EXPECT_EQ(button->lines().join(QLatin1Char(' ')), button->text()) << path << ": broken between words";
        for (const QString& line : button->lines()) {
            EXPECT_LE(metrics.horizontalAdvance(line), room) << path << ": " << line.toStdString();
        }
        EXPECT_GT(bottom - top, metrics.height()) << path << ": two lines drawn";
        EXPECT_LE(bottom, button->height()) << path;
    }
    EXPECT_GE(wrapped, 1) << "the visitors variant is too long for one line of its button";
}

// A caption too long for its line wraps in its own font and grows downward where nothing else is shown;
// where another element is in the way it keeps its line in narrower type; only a word wider than the whole
// line makes the type smaller anyway. A caption that fits again takes back its place.
TEST_F(WindowedGame, ACaptionTooLongForItsLineWrapsOrNarrows) {
    struct Case {
        const char* path;
        QString caption;
        bool wraps;
        bool grows;
        bool ownType;
    };
    const Case cases[] = {
        // over its own picture button: room to grow
        {"Form28.Label9", QStringLiteral("Начать новую игру с этим именем и этим вариантом победы"), true, true, true},
        // the name field is right below
        {"Form28.Label1", QStringLiteral("Введите ваше имя или ник для игры"), false, false, false},
        {"Form28.Label9", QStringLiteral("Высокопревосходительство"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Element& element = game().element(c.path);
        auto* label = widget<QLabel>(c.path);
        const std::string before = element.text();
        const QFont ownType = label->font();
        const QRect place = label->geometry();
        const bool declaredWrap = label->wordWrap();

        element.setText(c.caption.toStdString());
        EXPECT_EQ(label->text(), c.caption);
        EXPECT_EQ(label->wordWrap(), c.wraps);
        EXPECT_EQ(label->geometry().topLeft(), place.topLeft());
        EXPECT_EQ(label->width(), place.width());
        EXPECT_EQ(label->height() > place.height(), c.grows);
        if (c.grows) {
            const QRect lines = QFontMetrics(label->font()).boundingRect(
                QRect(0, 0, label->width(), 1000), Qt::TextWordWrap | label->alignment(), c.caption);
            EXPECT_EQ(label->height(), lines.height()) << "just enough for its lines";
        }
        EXPECT_EQ(label->font() == ownType, c.ownType);
        if (!c.ownType) {
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(c.caption), label->width()) << "on one line";
        }

        element.setText(before);
        EXPECT_EQ(label->font(), ownType);
        EXPECT_EQ(label->geometry(), place);
        EXPECT_EQ(label->wordWrap(), declaredWrap);
    }
}

// A letter the saved game cannot keep does not stay in the field: the field shows the game's text again.
TEST_F(WindowedGame, AFieldRefusesLettersTheSavedGameCannotKeep) {
    typeName(QStringLiteral("Вася日"));
    EXPECT_EQ(widget<QLineEdit>("Form28.Edit1")->text(), QStringLiteral("Вася"));
    EXPECT_EQ(game().element("Form28.Edit1").text(), "Вася");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0], Game::kUnsavableText);
}

TEST_F(WindowedGame, OnlyAWindowWithACloseBoxCanBeClosed) {
    startPlaying(QStringLiteral("Ира"));
    window("Form1")->close();  // no close box: Alt+F4 and the like do nothing
    EXPECT_TRUE(window("Form1")->isVisible());
    EXPECT_FALSE(game().ended());

    game().window("Form28").show();
    window("Form28")->close();  // the settings window's close box ends the program
    EXPECT_TRUE(game().ended());
    QTest::qWait(1);
    EXPECT_EQ(quits_, 1);
    EXPECT_FALSE(window("Form28")->isVisible());
    EXPECT_FALSE(window("Form1")->isVisible());
}

// A message the day timer opens waits in its own event loop, and the game's time goes on meanwhile.
TEST(GameClock, TimersFireWhileAMessageFromATimerIsOpen) {
    GameUi ui;
    ui.onQuit = [] {};
    ui.start();
    Game& game = ui.game();
    typeInto(ui.windows().widget(game.element("Form28.Edit1")), QStringLiteral("Оля"));
    QTest::mouseClick(ui.windows().widget(game.element("Form28.Label9")), Qt::LeftButton);
    game.state.variantofvictory = 3;  // a million dollars wins
    game.state.d = 2000000;
    game.element("Form1.Timer1").setInterval(50);
    game.element("Form1.Timer2").setInterval(10);

    // Watches the message from inside its own event loop; closes it once the mood has changed under it, or
    // after a second in any case.
    QString title;
    std::string moodShown;
    bool moodChanged = false;
    QElapsedTimer open;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            return;
        }
        if (!open.isValid()) {
            open.start();
            title = box->windowTitle();
            moodShown = game.element("Form1.Label6").text();
        }
        moodChanged = game.element("Form1.Label6").text() != moodShown;
        if (moodChanged || open.elapsed() > 1000) {
            box->close();
            watch.stop();
        }
    });
    watch.start(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.isActive(); }, 3000)) << "no victory message";
    EXPECT_TRUE(moodChanged) << "the mood timer stood still while the victory message was open";
    EXPECT_EQ(title, QStringLiteral("Зорбатик v2.0"));
    EXPECT_EQ(game.state.pobeda, 1);
}

TEST(PictureCache, ReadsAFileOnceAndRemembersWhatIsMissing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString present = folder.filePath(QStringLiteral("present.png"));
    const QString absent = folder.filePath(QStringLiteral("absent.png"));
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(present));

    PictureCache& cache = PictureCache::instance();
    EXPECT_EQ(cache.picture(present).size(), QSize(7, 5));
    EXPECT_TRUE(cache.picture(absent).isNull());

    // Files changed behind the game's back do not matter once read.
    ASSERT_TRUE(QFile::remove(present));
    ASSERT_TRUE(image.save(absent));
    EXPECT_EQ(cache.picture(present).size(), QSize(7, 5));
    EXPECT_TRUE(cache.picture(absent).isNull());

    // Once let go, a picture is read afresh when asked for again.
    EXPECT_TRUE(cache.holds(present));
    cache.forget(present);
    cache.forget(absent);
    EXPECT_FALSE(cache.holds(present));
    EXPECT_FALSE(cache.holds(absent));
    EXPECT_TRUE(cache.picture(present).isNull());
    EXPECT_EQ(cache.picture(absent).size(), QSize(7, 5));
}

// The splash is painted while the windows are made, then hidden and destroyed: its widgets and its picture go,
// and what the game still does to the window it keeps reaches no widget.
TEST(Splash, IsDestroyedWithItsPictureOnceHidden) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(345, 297, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("my!.jpg")), "JPG"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    // The splash's picture as it is painted.
    class PaintWatch : public QObject {
    public:
        QPointer<QWidget> splash;
        bool pictureShown = false;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && widget != nullptr && widget->window()->objectName() == "Form33") {
                splash = widget->window();
                pictureShown = pictureShown || widget->objectName() == "Image1";
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    QTemporaryDir noPictures;
    RecordingDialogs dialogs;
    auto ui = std::make_unique<GameUi>(&dialogs, noPictures.path());
    ui->start();
    qApp->removeEventFilter(&watch);

    Window& splash = ui->game().splash();
    Element& image = splash["Image1"];
    const QString file = picturePath(image, noPictures.path());
    EXPECT_EQ(file, QDir(folder.path()).absoluteFilePath(QStringLiteral("my!.jpg")));
    EXPECT_TRUE(watch.pictureShown) << "the splash's picture was on screen while the windows were made";
    EXPECT_TRUE(watch.splash.isNull()) << "the splash's window was deleted";
    EXPECT_EQ(ui->windows().windowWidget(splash), nullptr);
    EXPECT_EQ(ui->windows().widget(image), nullptr);
    EXPECT_FALSE(PictureCache::instance().holds(file));
    EXPECT_FALSE(splash.visible());
    EXPECT_TRUE(ui->game().mainWindow().visible());

    // The game still has the window; changing it changes nothing on screen, and nothing is made again.
    splash.show();
    image.loadPicture("my!.jpg", PictureBase::CurrentFolder);
    splash.setCaption("Зорбатик");
    QTest::qWait(20);
    EXPECT_EQ(ui->windows().windowWidget(splash), nullptr);
    EXPECT_FALSE(PictureCache::instance().holds(file));
    splash.hide();

    ui.reset();
    QDir::setCurrent(previous);
}

// Each picture may have a twin of twice its size beside it: the twin on a screen of high pixel density, the
// picture itself elsewhere, and whichever of the two can be read when the other is missing or broken.
TEST(PictureCache, ChoosesBetweenAPictureAndItsTwinOfTwiceTheSize) {
    EXPECT_EQ(sharpTwin(QStringLiteral("/a/b.c/name.gif")), QStringLiteral("/a/b.c/name@2x.gif"));
    EXPECT_EQ(sharpTwin(QStringLiteral("/a/b.c/name")), QStringLiteral("/a/b.c/name@2x"));
    EXPECT_EQ(sharpTwin(QStringLiteral("/a/.name")), QStringLiteral("/a/.name@2x"));
    EXPECT_EQ(sharpTwin(QStringLiteral(":/embedded/about.png")), QStringLiteral(":/embedded/about@2x.png"));

    struct Case {
        const char* name;
        bool ordinary;    // the picture itself is there
        const char* twin; // nothing, a picture or broken bytes
        qreal screen;     // the screen's device pixel ratio
        QSize size;       // of the picture chosen; 0x0 for none
        qreal ratio;      // its device pixel ratio
    };
    const Case cases[] = {
        {"usual", true, "picture", 1, {7, 5}, 1},
        {"dense", true, "picture", 2, {14, 10}, 2},
        {"between", true, "picture", 1.5, {14, 10}, 2},
        {"noTwin", true, nullptr, 2, {7, 5}, 1},
        {"brokenTwin", true, "broken", 2, {7, 5}, 1},
        {"twinOnly", false, "picture", 1, {14, 10}, 2},
        {"twinOnlyDense", false, "picture", 2, {14, 10}, 2},
        {"neither", false, nullptr, 2, {0, 0}, 1},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        if (c.ordinary) {
            QImage image(7, 5, QImage::Format_RGB32);
            image.fill(Qt::red);
            ASSERT_TRUE(image.save(path));
        }
        if (c.twin != nullptr && std::string_view(c.twin) == "picture") {
            QImage image(14, 10, QImage::Format_RGB32);
            image.fill(Qt::green);
            ASSERT_TRUE(image.save(sharpTwin(path)));
        } else if (c.twin != nullptr) {
            QFile broken(sharpTwin(path));
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("\x89PNG not a picture");
        }
        const QImage chosen = PictureCache::instance().picture(path, c.screen);
        EXPECT_EQ(chosen.size(), c.size);
        if (!chosen.isNull()) {
            EXPECT_EQ(chosen.devicePixelRatio(), c.ratio);
            EXPECT_EQ(chosen.deviceIndependentSize(), QSizeF(7, 5)) << "laid out at the picture's own size";
        }
    }
}

// A saved game may place an element anywhere: a place or a size at the ends of the range is drawn without
// overflowing anything, and the window still paints.
TEST_F(WindowedGame, ElementsPlacedAtTheEndsOfTheRangeAreDrawn) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const Rect kPlaces[] = {{0, kMax, 100, 16}, {kMin, kMin, 100, 16}, {kMax, 0, kMax, kMax}, {5, 5, kMin, kMin}};
    startPlaying(QStringLiteral("Игрок"));
    Window& development = game().window("Form15");
    development.show();
    for (const Rect& place : kPlaces) {
        for (const auto& element : development.elements()) {
            element->setRect(place);
        }
        window("Form15")->repaint();
        QApplication::processEvents();
    }
    EXPECT_TRUE(window("Form15")->isVisible());
}

}  // namespace
}  // namespace zorb::ui
