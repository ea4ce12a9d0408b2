#!/usr/bin/python3
# Reads a mail as a mail program would (Python's email package) and says,
# one fact a line, what it carries: its HTML body's line breaks, its
# attachments, and, for a printable MHTML copy, the pictures its page shows.
# The copy is written beside the mail (copie.mhtml) for a browser to open.
import email
import email.policy
import os
import sys

chemin = sys.argv[1]
brut = open(chemin, "rb").read()
# Every line of the message ends with CR LF.
nus = sum(1 for i, c in enumerate(brut) if c == 10 and (i == 0 or brut[i - 1] != 13))
print("LF-nus", nus)
m = email.message_from_bytes(brut, policy=email.policy.default)
for p in m.walk():
    nom = p.get_filename()
    if nom and nom.endswith(".mhtml"):
        copie = p.get_payload(decode=True)
        open(os.path.join(os.path.dirname(chemin), "copie.mhtml"), "wb").write(copie)
        d = email.message_from_bytes(copie, policy=email.policy.default)
        print("Copie", d.get_content_type())
        images = {}
        html = ""
        for q in d.walk():
            if q.get_content_maintype() == "image":
                images[q["Content-ID"].strip("<>")] = len(q.get_payload(decode=True))
            elif q.get_content_type() == "text/html":
                html = q.get_content()
        montrees = [i for i in images if ("cid:" + i) in html]
        print("Images", len(images), "montrees", len(montrees), "octets", min(images.values()) if images else 0)
    elif nom:
        print("Annexe", nom)
    elif p.get_content_type() == "text/html":
        corps = p.get_content()
        print("Corps", "Bonjour,<BR>voici votre emploi du temps.<BR><BR>La scolarit" in corps)
