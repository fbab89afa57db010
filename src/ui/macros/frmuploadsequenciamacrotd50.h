#pragma once
// The choice of a macro-sequence file to upload: an MCX file (suffix "mcx") is checked and
// held with one zero byte appended, any other file is held as it is; 1 to 524,288 bytes on
// disk. Confirming hands the bytes on; the list window sends them.
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgUploadSequenciaMacroTd50; }

class frmUploadSequenciaMacroTd50 : public QDialog
{
    Q_OBJECT
public:
    static constexpr qint64 kTamanhoMaximo = 524288;
    frmUploadSequenciaMacroTd50(QWidget* parent, cliConf* conf);
    ~frmUploadSequenciaMacroTd50() override;

    const QByteArray& arquivo() const { return byteArrayArquivo; }

public slots:
    void show();
    void on_tbtnArquivo_clicked();
    void on_btnOk_clicked();

signals:
    void uploadSequenciaMacroTd50(const QList<uint32_t>& lstVeioid, const QByteArray& byteArrayArquivo);

private:
    void esvaziar();
    void erro(const QString& texto);
    // The bytes of an acceptable file, or a null array after telling why not.
    QByteArray lerArquivo(const QString& caminho);

    std::unique_ptr<Ui::dlgUploadSequenciaMacroTd50> ui;
    cliConf* conf;
    QByteArray byteArrayArquivo;
};
