// The store's driver register, replaced whole each time the service sends the driver list, the
// branches and driver groups the register window asks for, and the vehicles' icon colours.
#include "store/dados.h"
#include "store/dados_interno.h"

// Writes the driver register, the branches and the driver groups one row at a time, empties or
// trims the register, sets a vehicle's icon colour and finds the customer of a group. Drivers,
// branches and groups are tied together by the customer id that each insert stores, which is what
// the reads by driver, branch or customer join on. To replace the register, apagarMotoristas() has
// to run before the new rows are inserted, since the insert itself clears nothing.
void dados::insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                         const QString& motodt_admissao, const QString& mototp_moto,
                         const QString& mototp_tipo, const QString& filinome,
                         uint32_t motoclioid, uint32_t motologin, uint32_t motogenerico,
                         const QString& motodt_invalidacao, const QString& mototp_doc,
                         const QString& moto_doc)
{
    // An empty motodt_invalidacao marks the driver as valid for getMotoristas(), and a motologin
    // of 0 as having no login.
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
    // The message is already translated with tr() here, while executar() is given a marked,
    // untranslated one.
    esvaziar(QStringLiteral("motorista"),
             tr("Erro ao deletar motoristas da tabela motorista.\nDetalhes: "));
}

void dados::apagaMotorista(uint32_t motoid)
{
    executar(QStringLiteral("DELETE FROM motorista WHERE motoid = :motoid"), {motoid},
             QT_TR_NOOP("Erro ao deletar motorista da tabela motorista.\nDetalhes: "));
}

// filiclioid is the link by which getFiliais() and validaMotorista() get from a branch to its
// customer.
void dados::insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid)
{
    executar(QStringLiteral("insert into filial (filioid, filinome, filiclioid) values (:filioid, "
                            ":filinome, :filiclioid)"),
             {filioid, texto(filinome), filiclioid},
             QT_TR_NOOP("Erro ao inserir dados na tabela filial.\nDetalhes: "));
}

// A non-zero mogrexcluido keeps the group stored but out of the lists; getNomeGrupoMotorista() can
// still name it on request.
void dados::insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid,
                              uint32_t mogrexcluido)
{
    executar(QStringLiteral("insert into grupoMotorista (mogroid, mogrnome, mogrclioid, "
                            "mogrexcluido) values (:mogroid, :mogrnome, :mogrclioid, :mogrexcluido)"),
             {mogroid, texto(mogrnome), mogrclioid, mogrexcluido},
             QT_TR_NOOP("Erro ao inserir dados na tabela grupoMotorista.\nDetalhes: "));
}

void dados::atuVeiculoCorIcone(uint8_t cor, uint32_t veioid)
{
    executar(QStringLiteral("update veiculo set veiCorIcone = :cor where veioid = :veioid"),
             {cor, veioid}, QT_TR_NOOP("Erro ao atualizar dados na tabela veiculo.\nDetalhes: "));
}

// Deleted groups are found too, as the flag is not tested. Zero means an unknown group or one with
// no customer.
uint32_t dados::getClienteGrupoMotorista(uint32_t mogroid)
{
    leituraBd r = ler(QStringLiteral("select mogrclioid from grupoMotorista where mogroid = :mogroid"), {mogroid},
                      QT_TR_NOOP("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "));
    return r.next() ? r.valor(0).toUInt() : 0;
}
