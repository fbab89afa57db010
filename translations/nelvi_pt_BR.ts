<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Exibe a ajuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Exibe a versão</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Arquivo a ser usado para escrever o log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Porta de conexão no servidor</translation>
    </message>
    <message>
        <source>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</source>
        <translation>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Erro de sintaxe.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Erro ao carregar o arquivo de idioma para o locale: %1</translation>
    </message>
</context>
<context>
    <name>apresentador</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
</TS>