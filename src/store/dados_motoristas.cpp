// The store's driver register, replaced whole each time the service sends the driver list.
#include "store/dados.h"
#include "store/dados_interno.h"

void dados::insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                         const QString& motodt_admissao, const QString& mototp_moto,
                         const QString& mototp_tipo, const QString& filinome,
                         uint32_t motoclioid, uint32_t motologin, uint32_t motogenerico,
                         const QString& motodt_invalidacao, const QString& mototp_doc,
                         const QString& moto_doc)
{
    executar(QStringLiteral(
                 "INSERT INTO motorista (motoid, motonome, mototp_cnh, motodt_admissao, "
                 "mototp_moto, mototp_tipo, filinome, motoclioid, motologin, motogenerico, "
                 "motodt_invalidacao, mototp_doc, moto_doc) VALUES (:motoid, :motonome, "
                 ":mototp_cnh, :motodt_admissao, :mototp_moto, :mototp_tipo, :filinome, "
                 ":motoclioid, :motologin, :motogenerico, :motodt_invalidacao, :mototp_doc, "
                 ":moto_doc);"),
             {motoid, texto(motonome), texto(mototp_cnh), texto(motodt_admissao),
              texto(mototp_moto), texto(mototp_tipo), texto(filinome), motoclioid, motologin,
              motogenerico, texto(motodt_invalidacao), texto(mototp_doc), texto(moto_doc)},
             QT_TR_NOOP("Erro ao inserir dados na tabela motorista.\nDetalhes: "));
}

void dados::apagarMotoristas()
{
    esvaziar(QStringLiteral("motorista"),
             tr("Erro ao deletar motoristas da tabela motorista.\nDetalhes: "));
}
