#!/usr/bin/python3
# Runs an SQL script written for Oracle's command-line client in SQLite, the
# way that client runs it: its own commands (WHENEVER ...) are the client's
# and not SQL, To_Date is a function of the database, and an error does not
# stop the script (WHENEVER SQLERROR CONTINUE). Each failing statement is
# printed with its error; what Oracle refuses that SQLite accepts (names
# longer than Oracle's 128 characters, its reserved words as names, a text
# column of no length or over 4000, an empty text in a NOT NULL column, which
# Oracle stores as NULL) is printed too.
#   charger_oracle.py script.sql base.db
import datetime
import re
import sqlite3
import sys

RESERVES = set("""ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COMMENT
COMPRESS CONNECT CREATE CURRENT DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE EXCLUSIVE EXISTS FILE
FLOAT FOR FROM GRANT GROUP HAVING IDENTIFIED IMMEDIATE IN INCREMENT INDEX INITIAL INSERT INTEGER INTERSECT
INTO IS LEVEL LIKE LOCK LONG MAXEXTENTS MINUS MLSLABEL MODE MODIFY NOAUDIT NOCOMPRESS NOT NOWAIT NULL NUMBER
OF OFFLINE ON ONLINE OPTION OR ORDER PCTFREE PRIOR PRIVILEGES PUBLIC RAW RENAME RESOURCE REVOKE ROW ROWID
ROWNUM ROWS SELECT SESSION SET SHARE SIZE SMALLINT START SUCCESSFUL SYNONYM SYSDATE TABLE THEN TO TRIGGER
UID UNION UNIQUE UPDATE USER VALIDATE VALUES VARCHAR VARCHAR2 VIEW WHENEVER WHERE WITH""".split())


def to_date(texte, modele):
    if modele != "YYYY-MM-DD HH24:MI:SS":
        raise ValueError("date format " + modele)
    return datetime.datetime.strptime(texte, "%Y-%m-%d %H:%M:%S").strftime("%Y-%m-%d %H:%M:%S")


def main():
    base = sqlite3.connect(sys.argv[2])
    base.create_function("To_Date", 2, to_date, deterministic=True)
    texte = open(sys.argv[1], encoding="utf-8-sig", newline="").read()
    requis = {}  # table -> its NOT NULL text columns
    instruction = ""
    for ligne in texte.split("\r\n"):
        # Between statements: the client's commands, comments and blank lines.
        if not instruction and re.match(r"\s*(WHENEVER\s.*|/\*.*\*/\s*|)$", ligne, re.I):
            continue
        instruction += ligne + "\n"
        if not sqlite3.complete_statement(instruction):
            continue
        sql, instruction = instruction.strip(), ""
        m = re.match(r"CREATE TABLE (\w+) \((.*)\);$", sql, re.S)
        if m:
            table = m.group(1)
            requis[table] = set()
            noms = [table]
            for colonne in re.findall(r"^\s+(\w+) ([^,\n]*)", m.group(2), re.M):
                nom, genre = colonne
                if nom == "CONSTRAINT":
                    noms.append(genre.split()[0])
                    continue
                noms.append(nom)
                if nom.upper() in RESERVES:
                    print("%s: column %s is a reserved word" % (table, nom))
                longueur = re.match(r"VARCHAR \((\d+)\)", genre)
                if longueur and not 1 <= int(longueur.group(1)) <= 4000:
                    print("%s: column %s is %s" % (table, nom, genre.strip()))
                if longueur and "NOT NULL" in genre:
                    requis[table].add(nom)
            for nom in noms:
                if len(nom) > 128:
                    print("%s: name %s is longer than 128 characters" % (table, nom))
        m = re.match(r"CREATE\s+(?:UNIQUE\s+)?INDEX (\w+) ON (\w+)", sql)
        if m and len(m.group(1)) > 128:
            print("%s: index %s is longer than 128 characters" % (m.group(2), m.group(1)))
        m = re.match(r"INSERT INTO (\w+) \((.*?)\) VALUES \((.*)\);$", sql, re.S)
        if m and requis.get(m.group(1)):
            colonnes = [c.strip() for c in m.group(2).split(",")]
            valeurs = re.findall(r"'(?:[^']|'')*'|[^,\s][^,]*", m.group(3))
            for c, v in zip(colonnes, valeurs):
                if c in requis[m.group(1)] and v.strip() == "''":
                    print("%s: empty text in NOT NULL column %s" % (m.group(1), c))
        try:
            base.execute(sql)
        except sqlite3.Error as e:
            print("%s: %s" % (sql.split("\n")[0][:80], e))
    base.commit()


main()
