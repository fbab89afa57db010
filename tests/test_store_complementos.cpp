// Store rows no window calls yet: clearing the vehicles, deleting a vehicle's occurrences,
// reading the area vertices, removing an AVD action layout, and the command group the login
// asks for; and the session hub's family reply slots for alerts.
#include <QSignalSpy>
#include <QtTest>

#include "ambienteteste.h"
#include "baseteste.h"
#include "core/stcomando.h"
#include "registrosteste.h"
#include "sessaoteste.h"
#include "store/dados.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"

namespace {

dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid)
{
    return dadosOcorrencia(id, veioid, QStringLiteral("13 S 1"), QStringLiteral("ev"), QStringLiteral("ac"),
                           QStringLiteral("2024-01-15 12:00:00"), QString(), QString(), 7,
                           QStringLiteral("macro"), QString(), 0);
}

}  // namespace

class TestStoreComplementos : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    // Every vehicle goes, and so does the hub's cached copy.
    void todosOsVeiculos()
    {
        sessaoTeste s;
        s.conf.insVeiculo(registrosTeste::veiculo(11, QStringLiteral("ABC1234")));
        s.conf.insVeiculo(registrosTeste::veiculo(12, QStringLiteral("XYZ9876")));
        QCOMPARE(s.conf.getVeiculo(11).getVeioid(), 11u);
        s.conf.remTodosVeiculos();
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 0);
        QCOMPARE(s.conf.getVeiculo(11).getVeioid(), 0u);
        QVERIFY(s.caixas->caixas.isEmpty());
    }

    void ocorrenciasDeUmVeiculo()
    {
        baseTeste b;
        b->insOcorrencia(ocorrencia(1, 11));
        b->insOcorrencia(ocorrencia(2, 11));
        b->insOcorrencia(ocorrencia(3, 12));
        b->remOcorrenciaVeiculo(11);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select ocooid, ocoveioid from ocorrencia")),
                 QStringList{QStringLiteral("3|12")});
        b->remOcorrenciaVeiculo(99);
        QCOMPARE(baseTeste::contar(QStringLiteral("ocorrencia")), 1);
        QVERIFY(b->getErro().isEmpty());
    }

    // Lowest index first; coordinates as the double's exact decimal value with 102 digits after
    // the point, which reads back to the same double. Route points the same.
    void verticesDaArea()
    {
        baseTeste b;
        b->insPontosArea(3, -23.5, -46.6);
        b->insPontosArea(1, -23.123456789012345, -46.625);
        b->insPontosArea(2, 0.1, 0);
        const QList<QStringList> v = b->getPontosArea();
        QCOMPARE(v.size(), 3);
        QCOMPARE(v.at(0).value(0), QStringLiteral("1"));
        QCOMPARE(v.at(0).value(1).toDouble(), -23.123456789012345);
        QCOMPARE(v.at(1).value(1), QStringLiteral("0.1000000000000000055511151231257827021181583404541015625")
                                       + QString(102 - 55, QLatin1Char('0')));
        QCOMPARE(v.at(1).value(2), QStringLiteral("0.") + QString(102, QLatin1Char('0')));
        QCOMPARE(v.at(2).value(0), QStringLiteral("3"));
        QCOMPARE(v.at(2).value(1), QStringLiteral("-23.5") + QString(101, QLatin1Char('0')));

        b->insPontosRota(1, QStringLiteral("Saída"), 50, -23.5, -46.625);
        QCOMPARE(b->getPontosRota().value(0).mid(3),
                 (QStringList{QStringLiteral("-23.5") + QString(101, QLatin1Char('0')),
                              QStringLiteral("-46.625") + QString(99, QLatin1Char('0'))}));
    }

    // The layout and its links go; another layout's links and the actions stay.
    void layoutDeAcoesAvd()
    {
        baseTeste b;
        b->insLayoutAcaoEmbarcadaMTC600(7, QStringLiteral("Sete"));
        b->insLayoutAcaoEmbarcadaMTC600(8, QStringLiteral("Oito"));
        QVERIFY(baseTeste::executar(QStringLiteral(
            "insert into layout_acao_mtc600 (lamlaemoid, lamaemoid) values (7, 1), (7, 2), (8, 1)")));
        b->insAcaoEmbarcadaMTC600(7, 1, QStringLiteral("A"), 5, QStringLiteral("c"), QStringLiteral("a"));
        const int acoes = baseTeste::contar(QStringLiteral("acao_embarcada_mtc600"));
        b->excluirLayoutAcaoEmbarcadaMTC600(7);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select lamlaemoid, lamaemoid from layout_acao_mtc600")),
                 QStringList{QStringLiteral("8|1")});
        QCOMPARE(baseTeste::linhas(QStringLiteral("select laemoid from layout_acao_embarcada_mtc600")),
                 QStringList{QStringLiteral("8")});
        QCOMPARE(baseTeste::contar(QStringLiteral("acao_embarcada_mtc600")), acoes);
    }

    // The hub's family slots store under the family of the ticket's request; the family delete
    // replies remove as the classic one does.
    void respostasDasFamilias()
    {
        sessaoTeste s;
        QSignalSpy recarga(&s.conf, SIGNAL(carregaEventos()));
        s.conf.inserirEventoRvsOk(40, s.conf.novoComando(275, QVariantList{QStringLiteral("c"), QStringLiteral("a")}, nullptr));
        s.conf.inserirEventoRvsOk(41, s.conf.novoComando(281, QVariantList{QStringLiteral("c"), QStringLiteral("a")}, nullptr));
        s.conf.atualizarEventoTavrinCaminhoneiroOk(
            s.conf.novoComando(341, QVariantList{42u, QStringLiteral("c2"), QStringLiteral("a2")}, nullptr));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select eveoid, eveevento, evetpequipamento, evetimezone from evento order by eveoid")),
                 (QStringList{QStringLiteral("40|c|4|America/Sao_Paulo"), QStringLiteral("41|c|7|America/Sao_Paulo"),
                              QStringLiteral("42|c2|10|America/Sao_Paulo")}));
        s.conf.associarEventoVeiculoRvsOk(s.conf.novoComando(278, QVariantList{40u, 11u, 12u}, nullptr));
        QCOMPARE(baseTeste::contar(QStringLiteral("evento_veiculo")), 2);
        s.conf.excluirEventoRvsOk(s.conf.novoComando(18, QVariantList{40u}, nullptr));
        QCOMPARE(baseTeste::valor(QStringLiteral("select count(*) from evento where eveoid = 40")).toInt(), 0);
        QCOMPARE(recarga.count(), 4);
        // A ticket short of parameters is left alone.
        s.conf.inserirEventoMirabeckLightOk(43, s.conf.novoComando(330, QVariantList{QStringLiteral("c")}, nullptr));
        QCOMPARE(baseTeste::contar(QStringLiteral("evento")), 2);
    }

    void grupoDeComandosDaSessao()
    {
        sessaoTeste s;
        QVERIFY(baseTeste::executar(QStringLiteral("insert into grupo_comando (grcooid, grconome) values (5, 'x')")));
        QCOMPARE(s.conf.getGrupoComandoUltimo().toUInt(), 0u);
    }
};

QTEST_MAIN(TestStoreComplementos)
#include "test_store_complementos.moc"
