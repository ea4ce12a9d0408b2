#!/usr/bin/python3
"""A stand-in for the SMS provider's gateway, on loopback, for the tests.

It unscrambles each request with the same three constants as the program,
records it (request line, headers, document) as one JSON line of the journal,
and answers from a script: a JSON list of answers taken in order, then the
default answer of the action (success; for a state update every identifier
asked comes back received at a cost of "0,05"). It also serves as an HTTP
proxy: a request line with an absolute address is answered the same way.

An answer of the script: {"document": text scrambled behind "xml="},
{"brut": bytes sent as they are}, {"statut": HTTP code}, {"vide": true}
(status 200, no body), {"fermer": true} (connection closed, no answer),
{"etats": {"STATUT": "...", "COUT": "...", "ERREUR": "..."}} (states of the
identifiers asked with those attributes).

Usage: passerelle_sms.py CLE MULTIPLICATEUR ADDITIF SCRIPT JOURNAL PORT
Writes its port into the file PORT, then serves until stdin closes.
"""

import http.server
import json
import os
import re
import socketserver
import sys
import threading
import xml.etree.ElementTree as ET

CLE, MULT, ADD = (int(a) for a in sys.argv[1:4])
SCRIPT, JOURNAL, PORT = sys.argv[4], sys.argv[5], sys.argv[6]


def brouiller(octets, crypter):
    cle = CLE
    sortie = bytearray()
    for b in octets:
        r = b ^ (cle >> 8)
        sortie.append(r)
        cle = (((cle + (r if crypter else b)) & 0xFFFF) * MULT + ADD) & 0xFFFF
    return bytes(sortie)


verrou = threading.Lock()
with open(SCRIPT, encoding="utf-8") as f:
    reponses = json.load(f)


def document_etats(requete, attributs):
    sms = re.findall(rb'VDSMID="([^"]*)"', requete)
    lignes = "".join(
        '<SMS VDSMID="%s" TEL="+33600000000" STATUT="%s" ERREUR="%s" COUT="%s">texte</SMS>'
        % (i.decode("latin-1"), attributs.get("STATUT", "0"), attributs.get("ERREUR", ""),
           attributs.get("COUT", "0,05"))
        for i in sms)
    return ('<?xml version="1.0" encoding="ISO-8859-1"?><QSMS VERSION="2.0"><REPONSE>0</REPONSE>%s</QSMS>'
            % lignes)


class Gestionnaire(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_POST(self):
        longueur = int(self.headers.get("Content-Length", "0"))
        corps = self.rfile.read(longueur)
        document = brouiller(corps[4:], False) if corps.startswith(b"xml=") else b""
        # The texts of the SMS as an XML parser reads them, in the encoding
        # the request declares.
        try:
            lu = "\n".join((e.text or "") for e in ET.fromstring(document).iter("SMS")) if document else ""
        except ET.ParseError as erreur:
            lu = "ERREUR %s" % erreur
        with verrou:
            with open(JOURNAL, "a", encoding="utf-8") as j:
                j.write(json.dumps({
                    "ligne": self.requestline,
                    "entetes": {k.lower(): v for k, v in self.headers.items()},
                    "prefixe": corps[:4].decode("latin-1"),
                    "document": document.decode("latin-1"),
                    "lu": lu,
                }) + "\n")
            reponse = reponses.pop(0) if reponses else {}
        if reponse.get("fermer"):
            self.close_connection = True
            self.connection.shutdown(2)
            return
        statut = reponse.get("statut", 200)
        if reponse.get("vide"):
            corps_reponse = b""
        elif "brut" in reponse:
            corps_reponse = reponse["brut"].encode("latin-1")
        else:
            if "document" in reponse:
                texte = reponse["document"]
            elif "MAJ" in document.decode("latin-1") or "etats" in reponse:
                texte = document_etats(document, reponse.get("etats", {}))
            else:
                texte = '<?xml version="1.0" encoding="ISO-8859-1"?><QSMS VERSION="2.0"><REPONSE>0</REPONSE></QSMS>'
            corps_reponse = b"xml=" + brouiller(texte.encode("latin-1"), True)
        self.send_response(statut)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(corps_reponse)))
        self.end_headers()
        self.wfile.write(corps_reponse)


class Serveur(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


serveur = Serveur(("127.0.0.1", 0), Gestionnaire)
with open(PORT + ".tmp", "w") as f:
    f.write(str(serveur.server_address[1]))
os.rename(PORT + ".tmp", PORT)
threading.Thread(target=serveur.serve_forever, daemon=True).start()
sys.stdin.read()
serveur.shutdown()
