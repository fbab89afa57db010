<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_AR" sourcelanguage="pt_BR">
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Muestra la ayuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Muestra la versión</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Archivo donde escribir el log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Puerto de conexión en el servidor</translation>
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
	(1): Entrada y salida de los métodos y funciones
	(2): Errores encontrados
	(4): Manejo de bases de datos
	(8): Pruebas
	(16): Comunicación de red
	(32): Escribir en archivo
	(64): Escribir en pantalla
</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Error de sintaxis.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Archivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error al cargar el archivo de idioma para el locale: %1</translation>
    </message>
</context>
<context>
    <name>apresentador</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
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