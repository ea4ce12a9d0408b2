/*
 * Builds the sorted list of documents owned by the teachers behind some programme contents, and
 * handles document names and file contents. ListerDocumentsJoints reaches the data only through
 * the functions of its port, which PortDocumentsJointsDeLaBase binds to the tables, so another
 * source can be plugged in. The naming and file functions stand apart from the list and report
 * refusals through their results.
 */
#include "screens/courses/documents/DocumentsJoints.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <set>

#include "data/commun/TableEntite.h"
#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"

namespace vt {

namespace {

// A fixed collation: case folded on ASCII letters, then the bytes; the
// order does not depend on the machine's locale.
std::string CleTri(const std::string& nom) {
  // Bytes outside ASCII are kept as they are and compare after the plain letters, so a name
  // starting with an accented letter comes after "z".
  std::string cle = nom;
  for (char& c : cle)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return cle;
}

}  // namespace

std::vector<TypeAffichageDocumentJoint> ListerDocumentsJoints(const std::vector<uint32_t>& contenus,
                                                              const TypePortDocumentsJoints& port) {
  std::vector<TypeAffichageDocumentJoint> lignes;
  std::set<uint32_t> vus;
  for (uint32_t contenu : contenus) {
    const uint32_t professeur = port.ProfesseurDuContenu ? port.ProfesseurDuContenu(contenu) : 0;
    // A content without a known teacher adds nothing, and neither does a port lacking this
    // function.
    if (!professeur || !port.DocumentsDuProfesseur) continue;
    for (uint32_t document : port.DocumentsDuProfesseur(professeur)) {
      if (!vus.insert(document).second) continue;  // listed once, for the first content
      TypeAffichageDocumentJoint ligne;
      // The document is already marked as seen, so one that cannot be read is not tried again for
      // a later content.
      if (!port.LireDocument || !port.LireDocument(document, ligne)) continue;
      ligne.contenu = contenu;
      ligne.document = document;
      // Attachment is tested against this first content only; a document attached to a later one
      // of the list still shows false here.
      ligne.attache = port.Attache && port.Attache(document, contenu);
      lignes.push_back(std::move(ligne));
    }
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) {
    const std::string ca = CleTri(a.nom), cb = CleTri(b.nom);
    // Names differing only in case have equal keys; the document number then settles the order.
    return ca != cb ? ca < cb : a.document < b.document;
  });
  return lignes;
}

TypePortDocumentsJoints PortDocumentsJointsDeLaBase() {
  TypePortDocumentsJoints port;
  port.ProfesseurDuContenu = [](uint32_t contenu) -> uint32_t {
    TypeProgrammeContenuXi c;
    TypeProgrammeXi p;
    // Goes from the content to its programme, then to the programme's resource. A failed read at
    // either step gives 0, which the list takes as no teacher.
    if (!LireEnregistrement(XiProgrammeContenu, contenu, &c, sizeof c)) return 0;
    if (!LireEnregistrement(XiProgramme, c.Programme, &p, sizeof p)) return 0;
    return p.Ressource;
  };
  port.DocumentsDuProfesseur = [](uint32_t professeur) {
    TCardinalDynArray documents;
    TDocumentJoint::DocumentsDuProfesseur(professeur, documents);
    return std::vector<uint32_t>(documents.begin(), documents.end());
  };
  port.LireDocument = [](uint32_t document, TypeAffichageDocumentJoint& ligne) {
    TypeDocumentJointXi d;
    if (!TDocumentJoint::Lire(document, d)) return false;
    ligne.nom = TDocumentJoint::Nom(document);
    // A negative size is brought up to 0, so the list does not carry it.
    ligne.taille = std::max<int64_t>(0, TDocumentJoint::Taille(document));
    ligne.proprietaire = d.Professeur;
    ligne.chemin = EnChaine(d.PathOriginalSurClient);
    return true;
  };
  port.Attache = [](uint32_t document, uint32_t contenu) { return DocumentAttacheAuContenu(document, contenu); };
  return port;
}

std::string TexteTailleKo(int64_t taille) {
  // Integer division drops the remainder: 2047 bytes give 1 and 1023 give 0.
  return std::to_string(std::max<int64_t>(0, taille) / 1024) + " " + SupConstKo1.Texte();
}

std::string NomDocumentSur(const std::string& chemin) {
  // A std::string can hold a NUL byte, where C file functions would stop and use a shorter name,
  // so it is refused before the path is split.
  if (chemin.find('\0') != std::string::npos) return {};
  return NomDocumentDepuisCheminClient(chemin);
}

std::optional<std::string> NomRenomme(const std::string& ancien, const std::string& saisie) {
  const size_t point = ancien.rfind('.');
  // The extension runs from the last dot, dot included. Renaming "plan.v2.pdf" with "bilan " gives
  // "bilan.pdf", while typing "bilan.doc" gives "bilan.doc.pdf".
  const std::string extension = point == std::string::npos ? std::string() : ancien.substr(point);
  std::string base = saisie;
  while (!base.empty() && (base.back() == ' ' || base.back() == '\t')) base.pop_back();
  if (base.empty()) return std::nullopt;
  const std::string nouveau = base + extension;
  // The name must come through NomDocumentSur unchanged, so typed text holding a folder, such as
  // "a/b", is refused rather than shortened.
  if (nouveau == ancien || NomDocumentSur(nouveau) != nouveau) return std::nullopt;
  return nouveau;
}

TypeLectureDocument LireDocumentBorne(const std::string& chemin, std::string& octets, int64_t limite) {
  // Cleared first, so the caller finds no bytes from an earlier read after a refusal.
  octets.clear();
  QFile fichier(QString::fromStdString(chemin));
  if (!fichier.open(QIODevice::ReadOnly)) return TypeLectureDocument::Illisible;
  // One byte past the limit is enough to know the file is too large.
  const QByteArray lus = fichier.read(limite + 1);
  if (lus.size() > limite) return TypeLectureDocument::TropGrand;
  // A read that fails midway may still return some bytes; this check keeps a truncated document
  // from passing as whole.
  if (fichier.error() != QFileDevice::NoError) return TypeLectureDocument::Illisible;
  octets.assign(lus.constData(), size_t(lus.size()));
  return TypeLectureDocument::Lu;
}

bool EcrireDocumentRecupere(const std::string& chemin, const std::string& octets) {
  QSaveFile fichier(QString::fromStdString(chemin));
  if (!fichier.open(QIODevice::WriteOnly)) return false;
  fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
  // A short write, for instance on a full disk, is cancelled, so an existing target keeps its
  // content.
  if (fichier.write(octets.data(), qint64(octets.size())) != qint64(octets.size())) {
    fichier.cancelWriting();
    return false;
  }
  // The target is replaced only here, and a failure at this last step also returns false.
  return fichier.commit();
}

}  // namespace vt
