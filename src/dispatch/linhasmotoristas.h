#pragma once
// The rows of the service's driver, boarding and vehicle-group answers, as destinations in tag
// order with their fixed buffers (see linhaServidor).
#include "dispatch/linhaservidor.h"

struct linhaListaMotorista : linhaServidor {  // the driver register list: answer 316
    uint32_t motoid = 0, generico = 0;
    int nome, invalidacao;
    linhaListaMotorista();
};

struct linhaFilial : linhaServidor {  // branches: answer 206
    uint32_t filioid = 0, clioid = 0;
    int nome;
    linhaFilial();
};

struct linhaGrupoMotorista : linhaServidor {  // driver groups: answer 207
    uint32_t mogroid = 0, clioid = 0, excluido = 0;
    int nome;
    linhaGrupoMotorista();
};

struct linhaDadosMotorista : linhaServidor {  // a driver's group: answer 440
    uint32_t motoid = 0, mogroid = 0;
    linhaDadosMotorista();
};

struct linhaStatusEmbarque : linhaServidor {  // first row of answer 222
    char status = 'N';
    int data;
    linhaStatusEmbarque();
};

struct linhaEmbarcado : linhaServidor {  // a boarded driver: answer 222
    uint32_t motoid = 0, login = 0;
    int nome, cliente, gerenciadora;
    linhaEmbarcado();
};

struct linhaVeiculoGrupo : linhaServidor {  // a group's vehicles: answers 389 and 391 (UTF-8)
    uint32_t veioid = 0;
    int texto1, texto2;
    linhaVeiculoGrupo();
};
