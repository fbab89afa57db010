#pragma once
// The arrow window on the simulator's page: area 17 with one arrow and its messages, shown.
// The page, once loaded, is told to draw the area and start its map.
#include <QList>
#include <QString>
#include <QStringList>

#include "simrotogramasetas.h"
#include "ui/routeguide/frmitensanaliserotogramavelocidadearea.h"

class janelaSetas
{
public:
    janelaSetas(cliConf* conf, simRotogramaSetas* pagina) : janela(nullptr, conf)
    {
        areaSeta s;
        s.sentido = QStringLiteral("E");
        s.idSeta = 1;
        setas = {s};
        janela.setListaSetas(&setas);
        janela.setArea(17, 1);
        janela.setEnderecoPagina(pagina->enderecoPagina() + QStringLiteral("?nelvi=true&key=") + pagina->novaChave());
        janela.setMensagens(&entrada, &saida);
        janela.carregarSetas();
        janela.show();
    }
    static QStringList chamadas() { return {QStringLiteral("add_area_avd(17);"), QStringLiteral("initMap();")}; }

    // What the window points at lives as long as it does.
    MapIntStr entrada{{1, QStringLiteral("Reduza a velocidade")}};
    MapIntStr saida{{2, QStringLiteral("Fim do trecho")}};
    QList<areaSeta> setas;
    frmItensAnaliseRotogramaVelocidadeArea janela;
};
