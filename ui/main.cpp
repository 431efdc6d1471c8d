#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lexon Client");
    QWidget window;
    window.setWindowTitle("Lexon Client");
    window.resize(547, 375);
    window.show();
    return app.exec();
}
