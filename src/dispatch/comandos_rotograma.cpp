// The spoken route guide's answers: layouts, messages, groups and memberships go whole to
// their reply signals; nothing is stored. Names and area kinds are Latin-1, as they are saved.
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

namespace {

// The constructor declares the row: the order of the numero and texto calls is the order of the
// values on the wire. numero fills the member it is given; texto returns an index, kept in nome,
// which t() later turns into the string.
struct linhaLayoutRotograma : linhaServidor {  // 394 and 459 rows, and the answer to 397
    uint32_t id = 0;
    int nome;
    linhaLayoutRotograma()
    {
        numero(id);
        nome = texto(512);
    }
};

struct linhaFrase : linhaServidor {  // 446
    int32_t id = 0;
    int situacao, titulo, frase;
    linhaFrase()
    {
        numero(id);
        situacao = texto(512);
        titulo = texto(512);
        frase = texto(512);
    }
};

// classe arrives as a number of one byte and is compared with letters in
// ack_getMensagensRotogramas.
struct linhaMensagemRotograma : linhaServidor {  // 399
    uint32_t id = 0;
    uint8_t classe = 0;
    int texto_;
    linhaMensagemRotograma()
    {
        numero(id);
        numero(classe);
        texto_ = texto(512);
    }
};

// 395, 378 and 379: the settings travel in their wire order.
struct linhaGrupoRotograma : linhaServidor {
    // The members are grouped by type, not by wire order; the constructor sets that order.
    uint32_t idGrupo = 0, idLayout = 0, regra = 0;
    uint32_t velEntradaSeco = 0, velEntradaChuva = 0, tempoAtivar = 0, audioEntrada = 0, limiteEntrada = 0;
    uint32_t velSaidaSeco = 0, velSaidaChuva = 0, audioSaida = 0, limiteSaida = 0;
    uint8_t restaurar = 0;
    int nome;
    linhaGrupoRotograma()
    {
        numero(idGrupo);
        numero(idLayout);
        nome = texto(512);
        // Nine settings of the same type are declared in one pass. Swapping two entries would
        // still compile and would put each value in the other's member.
        for (uint32_t* v : {&velEntradaSeco, &velEntradaChuva, &tempoAtivar, &audioEntrada, &limiteEntrada,
                            &velSaidaSeco, &velSaidaChuva, &audioSaida, &limiteSaida})
            numero(*v);
        // With these two the row has 14 values: two ids, the name, nine settings, restaurar and
        // regra. ack_iuGrupoRotograma compares its count with that total.
        numero(restaurar);
        numero(regra);
    }
    // Builds an independent group from the row read last, so it must be called before the next
    // lerLinha refills the members. Assignments go by name, which lets their order differ from the
    // wire. Any restaurar other than 0 counts as true.
    grupoRotograma registro() const
    {
        grupoRotograma g;
        g.nome = t(nome);
        g.idLayout = idLayout;
        g.idGrupo = idGrupo;
        acoesEmbarcadas& a = g.acoes;
        a.velEntradaSeco = velEntradaSeco;
        a.velEntradaChuva = velEntradaChuva;
        a.velSaidaChuva = velSaidaChuva;
        a.velSaidaSeco = velSaidaSeco;
        a.restaurarConfPadrao = restaurar != 0;
        a.tempoAtivar = tempoAtivar;
        a.audioEntrada = audioEntrada;
        a.audioSaida = audioSaida;
        a.limiteEntrada = limiteEntrada;
        a.limiteSaida = limiteSaida;
        g.setRegra(regra);
        return g;
    }
};

struct linhaRelacaoRotograma : linhaServidor {  // 414
    uint32_t idGrupo = 0, idPontoArea = 0;
    uint8_t tipo = 0;
    int tipoArea;
    linhaRelacaoRotograma()
    {
        numero(idGrupo);
        numero(idPontoArea);
        numero(tipo);
        tipoArea = texto(50);
    }
};

// 452: one arrow per row, every value of its own row.
struct linhaAreaSeta : linhaServidor {
    // Numbers are read straight into this arrow; its sentido is the exception, read as a text and
    // filled in by registro().
    areaSeta s;
    int sentido;
    linhaAreaSeta() : linhaServidor(true)
    {
        numero(s.id);
        sentido = texto(4);
        numero(s.idSeta);
        numero(s.angulo);
        for (uint32_t* v : {&s.velocidadeSeco, &s.velocidadeChuva, &s.tempoEspera, &s.idAudio, &s.auxiliar1})
            numero(*v);
        // auxiliar2 comes between the two runs on the wire, so it has to stay between the two
        // loops. The row has 14 values: four first, five in one loop, this one and four in the
        // other.
        numero(s.auxiliar2);
        for (double* v : {&s.auxiliar3, &s.auxiliar4, &s.auxiliar5, &s.auxiliar6})
            numero(*v);
    }
    areaSeta registro() const
    {
        areaSeta r = s;
        // Keeps at most three characters of the direction. The copy r receives it, so s stays as
        // the reader left it.
        r.sentido = t(sentido).left(3);
        return r;
    }
};

struct linhaAutenticacaoSetas : linhaServidor {  // 455
    uint32_t login = 0;
    int chave, endereco;
    linhaAutenticacaoSetas()
    {
        numero(login);
        chave = texto(512);
        endereco = texto(512);
    }
};

}  // namespace

// Shared by the two layout answers below. It adds to the caller's map while reading, so after a
// false the map may be partly filled, and both callers drop it.
bool comandos::lerLayoutsRotograma(tcpClient* conexao, MapIntStr& layouts)
{
    linhaLayoutRotograma l;
    return lerArrays(conexao, l, [&] { layouts.insert(l.id, l.t(l.nome)); });
}

int comandos::ack_getRotogramas(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getRotogramas()");
    MapIntStr layouts;
    if (!lerLayoutsRotograma(conexao, layouts))
        return 1;
    emit getRotogramasOk(layouts);
    return 0;
}

// The report filters' layouts: no ticket, nothing stored; the request it answered follows.
int comandos::ack_getLayoutRotograma(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutRotograma()");
    MapIntStr layouts;
    if (!lerLayoutsRotograma(conexao, layouts))
        return 1;
    emit getLayoutRotogramaOK(layouts);
    emit layoutsRotogramaRecebidos(nrTicket);
    return 0;
}

// The phrases go out first and comandoAceito after them, so a directly connected receiver of the
// acceptance runs when the list has already been delivered.
int comandos::ack_getFrase(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getFrase()");
    linhaFrase l;
    QList<stFrase> frases;
    if (!lerArrays(conexao, l, [&] { frases << stFrase{l.id, l.t(l.situacao), l.t(l.titulo), l.t(l.frase)}; }))
        return 1;
    emit getFraseOk(nrTicket, frases);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// 'R' entry, 'r' exit, 'C' both; other classes are dropped.
int comandos::ack_getMensagensRotogramas(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getMensagensRotogramas()");
    linhaMensagemRotograma l;
    MapIntStr entrada, saida;
    // Two separate tests, not an else, because one message may belong to both maps: id 7 with
    // class 'C' enters entrada and saida, with 'r' saida alone. Case matters, since 'R' and 'r'
    // are different classes.
    if (!lerArrays(conexao, l, [&] {
            if (l.classe == 'R' || l.classe == 'C')
                entrada.insert(l.id, l.t(l.texto_));
            if (l.classe == 'r' || l.classe == 'C')
                saida.insert(l.id, l.t(l.texto_));
        }))
        return 1;
    emit getMensagensRotogramasOk(entrada, saida);
    return 0;
}

// Groups are keyed by idGrupo, and registro() is called within the row's own turn, before the next
// row overwrites l.
int comandos::ack_getGruposRotograma(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getGruposRotograma()");
    linhaGrupoRotograma l;
    GruposRotograma grupos;
    if (!lerArrays(conexao, l, [&] { grupos.insert(l.idGrupo, l.registro()); }))
        return 1;
    emit getGruposRotogramaOk(grupos);
    return 0;
}

// An incomplete answer is ignored.
int comandos::ack_iuLayoutRotograma(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_iuLayoutRotograma()");
    linhaLayoutRotograma l;
    // Both values, id and name, must have arrived for the signal. The method returns 0 either way,
    // so the caller sees no error for an incomplete answer.
    if (l.lerLista(conexao) == 2)
        emit iuLayoutRotogramaOk(l.id, l.t(l.nome));
    return 0;
}

// One group per array, from its first row; a row short of its 14 values is ignored.
int comandos::ack_iuGrupoRotograma(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_iuGrupoRotograma()");
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    // Groups are announced as each array ends, not at the end of the answer: if the third array
    // fails, the first two have already been emitted when 1 is returned.
    for (int a = 0; a < arrays; ++a) {
        if (!conexao->darVez() || conexao->parser_array() == 0xFF || conexao->leituraFalhou()) {
            SLOG(LOG_REDE, " Erro ao obter dados do array.");
            return 1;
        }
        conexao->iniciarLeituraArray();
        // Created anew for each array, so a short row cannot show values left by the previous
        // group.
        linhaGrupoRotograma l;
        // True when the first row brought its full 14 values; 13, or an array without rows, gives
        // false.
        const bool completa = l.lerLinha(conexao) == l.quantidade();
        // Taken before the loop below, which reads the remaining rows into the same l to bring the
        // connection to the end of this array.
        const grupoRotograma g = l.registro();
        while (l.lerLinha(conexao) >= 0) {
        }
        if (conexao->leituraFalhou())
            return 1;
        if (completa) {
            // g is const; the signal is given a modifiable copy.
            grupoRotograma copia = g;
            emit iuGrupoRotogramaOk(copia);
        }
    }
    return 0;
}

int comandos::ack_getPontosAreasRotograma(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getPontosAreasRotograma()");
    linhaRelacaoRotograma l;
    QList<RelacaoGrupoPontoArea> relacoes;
    if (!lerArrays(conexao, l, [&] {
            // The relation takes its values as group, type, area kind and point or area id, while
            // the wire has the id second. tipo is narrowed to a char.
            relacoes << RelacaoGrupoPontoArea{l.idGrupo, char(l.tipo), l.t(l.tipoArea), l.idPontoArea};
        }))
        return 1;
    emit getPontosAreasRotogramaOk(relacoes);
    return 0;
}

int comandos::ack_getAreaSetas(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAreaSetas()");
    linhaAreaSeta l;
    QList<areaSeta> setas;
    // The same l serves all rows; registro() returns a copy, so the arrows already in the list do
    // not change with the next row.
    if (!lerArrays(conexao, l, [&] { setas << l.registro(); }))
        return 1;
    emit getAreaSetasOK(nrTicket, setas);
    return 0;
}

int comandos::ack_autenticacaoAreaSetas(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_autenticacaoAreaSetas()");
    linhaAutenticacaoSetas l;
    // All three values are needed; with fewer, 1 is returned and no signal is sent. This answer is
    // read as one plain list through lerLista, not as arrays of rows.
    if (l.lerLista(conexao) < 3)
        return 1;
    emit autenticacaoAreaSetasOk(nrTicket, l.login, l.t(l.chave), l.t(l.endereco));
    return 0;
}
