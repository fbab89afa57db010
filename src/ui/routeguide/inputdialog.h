#pragma once
// The name of a route-guide layout or group: plain letters, digits, blanks and a few marks,
// a length limit, "OK" only with a name, and "com regras" while a group is being added.
#include <QDialog>
#include <QString>

namespace Ui {
class InputDialog;
}

class InputDialog : public QDialog
{
    Q_OBJECT
public:
    // The characters a layout or group name, and the searches, may hold.
    static const char* const kPadraoNome;
    static constexpr QChar kMarcaRegra = QChar(0x0001);

    InputDialog(QWidget* parent, const QString& titulo, const QString& rotulo, int tamanhoMaximo,
                const QString& inicial);
    ~InputDialog() override;

    // The typed name, empty when cancelled, followed by the rule marker when "com regras" was
    // ticked.
    static QString getText(QWidget* parent, const QString& titulo, const QString& rotulo, int tamanhoMaximo,
                           const QString& inicial);

private slots:
    void on_lineEdit_textChanged(const QString& texto);

private:
    Ui::InputDialog* ui;
};
