/*
 * Binds the driver, boarding and vehicle-group rows to their members, one call per tag from 0 up,
 * so the calls must keep the order of the answer.
 */
#include "dispatch/linhasmotoristas.h"

linhaListaMotorista::linhaListaMotorista() : linhaServidor(true)
{
    numero(motoid);
    nome = texto(4096);
    invalidacao = texto(4096);
    numero(generico);
}

linhaFilial::linhaFilial()
{
    numero(filioid);
    nome = texto(512);
    numero(clioid);
}

linhaGrupoMotorista::linhaGrupoMotorista()
{
    numero(mogroid);
    nome = texto(512);
    numero(clioid);
    numero(excluido);
}

linhaDadosMotorista::linhaDadosMotorista() : linhaServidor(true)
{
    numero(motoid);
    numero(mogroid);
}

linhaStatusEmbarque::linhaStatusEmbarque()
{
    // A char, so one byte is expected; 'N' stands until a row stores another.
    numero(status);
    data = texto(32);
}

linhaEmbarcado::linhaEmbarcado()
{
    numero(motoid);
    numero(login);
    nome = texto(512);
    cliente = texto(512);
    gerenciadora = texto(512);
}

linhaVeiculoGrupo::linhaVeiculoGrupo()
{
    numero(veioid);
    texto1 = texto(4096);
    texto2 = texto(4096);
}
