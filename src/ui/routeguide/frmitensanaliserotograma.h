#pragma once
// A group's analysis settings: the message and speed limits on entering and on leaving, the
// delay and the restore on leaving, with a spoken preview of each side. It edits the caller's
// record only on "Salvar"; the caller stores and sends it.
#include <QDialog>
#include <QMediaPlayer>
#include <QPointer>

#include "core/rotograma.h"

class QComboBox;
class cliConf;
class tocadorLista;

namespace Ui {
class frmItensAnaliseRotograma;
}

class frmItensAnaliseRotograma : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPassoVelocidade = 5;
    static constexpr int kVelocidades = 20;  // 5 to 100 km/h

    frmItensAnaliseRotograma(cliConf* conf, QWidget* parent, QString titulo, acoesEmbarcadas* acoes,
                             MapIntStr* entrada, MapIntStr* saida);
    ~frmItensAnaliseRotograma() override;

public slots:
    void audioStateChanged(QMediaPlayer::State state);

private slots:
    void on_btnSalvar_clicked();
    void on_btnReproduzirEntrarSeco_clicked();
    void on_btnReproduzirEntrarChuva_clicked();
    void on_btnReproduzirSairSeco_clicked();
    void on_btnReproduzirSairChuva_clicked();
    void on_cbRestaurarConfPadrao_toggled(bool checked);
    void on_gbAudioTrechoEntrada_toggled(bool checked);

private:
    void mostrar(const acoesEmbarcadas& a);
    void reproduzir(QComboBox* mensagens, bool comMensagem, QComboBox* velocidades, bool comVelocidade);

    Ui::frmItensAnaliseRotograma* ui;
    cliConf* conf;
    acoesEmbarcadas* acoes;
    QPointer<tocadorLista> tocador;  // the preview playing or last played
};
