#include "ui/alerts/sframeeventoitemabstract.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipoLinha,
                                                   uint8_t)
    : QFrame(parent), conf(conf), tipoLinha(tipoLinha)
{
}

sFrameEventoItemAbstract::~sFrameEventoItemAbstract() = default;

QString sFrameEventoItemAbstract::codigo() const { return cboEvento->currentData().toString(); }
QString sFrameEventoItemAbstract::dadoOperador() const { return cboOperador->currentData().toString(); }
QString sFrameEventoItemAbstract::textoOperador() const { return cboOperador->currentText(); }
int sFrameEventoItemAbstract::indiceOperador() const { return cboOperador->currentIndex(); }
QString sFrameEventoItemAbstract::dadoValor() const { return cboValor->currentData().toString(); }
bool sFrameEventoItemAbstract::valorVisivel() const { return !edtValor->isHidden(); }
QString sFrameEventoItemAbstract::textoValor() const { return edtValor->text(); }

void sFrameEventoItemAbstract::emitirRemover()
{
    if (linhaDeCondicao(tipoLinha))
        emit removerItemEvento(this);
    else if (linhaDeAcao(tipoLinha))
        emit removerItemAcao(this);
}
