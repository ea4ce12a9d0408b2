#!/usr/bin/python3
# The SMTP server of the mail tests, on loopback only: STARTTLS with the
# certificate given, an optional account to log in with (then required),
# addresses it refuses at RCPT TO, and every message received written as a
# file of the output folder (its bytes as they came). Its port is
# written to a file once it listens; it stops when its standard input closes.
import argparse
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, SMTP


class Depot:
    def __init__(self, dossier, refusees):
        self.dossier = dossier
        self.numero = 0
        self.refusees = refusees

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.refusees:
            return "550 5.1.1 Destinataire inconnu"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.numero += 1
        chemin = os.path.join(self.dossier, "%03d.eml" % self.numero)
        with open(chemin + ".tmp", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(chemin + ".rcpt", "w") as f:
            f.write("\n".join(envelope.rcpt_tos))
        os.rename(chemin + ".tmp", chemin)
        return "250 Message accepted"


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--cert")
    a.add_argument("--key")
    a.add_argument("--user", default="")
    a.add_argument("--password", default="")
    a.add_argument("--out", required=True)
    a.add_argument("--port-file", required=True)
    a.add_argument("--refuse", action="append", default=[])
    o = a.parse_args()

    contexte = None
    if o.cert:
        contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexte.load_cert_chain(o.cert, o.key)

    def verifier(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login.decode() == o.user and auth_data.password.decode() == o.password
        return AuthResult(success=ok)

    class Controleur(Controller):
        def factory(self):
            return SMTP(self.handler, tls_context=contexte, require_starttls=False,
                        authenticator=verifier if o.user else None,
                        auth_required=bool(o.user), auth_require_tls=True,
                        hostname="localhost")

    essai = socket.socket()
    essai.bind(("127.0.0.1", 0))
    port = essai.getsockname()[1]
    essai.close()
    c = Controleur(Depot(o.out, o.refuse), hostname="127.0.0.1", port=port)
    c.start()
    with open(o.port_file + ".tmp", "w") as f:
        f.write(str(port))
    os.rename(o.port_file + ".tmp", o.port_file)
    sys.stdin.read()
    c.stop()


main()
