// The yardstick for the game's start-up: the smallest Qt Widgets program that shows one empty window and
// ends once it has been painted on screen (the game's --quit-when-shown ends at the same point).
#include <QApplication>
#include <QTimer>
#include <QWidget>

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool painted_ = false;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(777, 203);
    window.show();
    return app.exec();
}
