/*
 * Builds the display texts of a resource (teacher, group, class part or room) from the record that
 * the XiRessource cursor currently stands on. The routines without a number read that live record
 * and answer an empty text when there is none or, where they depend on a kind, when the genre does
 * not fit. Most numbered forms go through Sur, which moves the shared cursor to resource n, runs
 * the same routine and puts the cursor back. Labels are composed in layers: raw fields, then full
 * names, then code, name and free label joined by Composer. Two installable functions let other
 * layers supply the final display label and the sub-family text. Durations are brought to whole
 * seconds or minutes before being written.
 */
#include "data/textes/TextesRessources.h"

#include <cmath>
#include <cstdio>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/CorpsTable.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/libelles/SupLibelles.h"
#include "data/lieux/SupLieu.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "foundation/text/Cp1252.h"

namespace vt {

// Construction() and PortTextes() hold what the installers declared in the header are given; the
// code below tests the function for emptiness before each call, because calling an empty
// std::function throws.
VT_PORT_INSTALLE(TypeConstructionLibelleAffichage, Construction, InstallerConstructionLibelleAffichage)

VT_PORT_INSTALLE(TypePortTextesRessources, PortTextes, InstallerPortTextesRessources)

namespace {

using G = TypeGenreRessource;
using genres_ressources::EstGroupeOuPartie;

// The current resource, or nil.
const TypeRessourceXi* RessourceCouranteTextes() {
  // The result is the live cursor and not a copy, so its fields change as soon as XiRessource
  // moves to another resource. A routine that needs a field after a nested move has to copy it
  // first.
  return XiRessource && XiArticleCourant(XiRessource) ? XiRessource : nullptr;
}

// Resource n made current for the call, the cursor restored after; empty when n does not exist.
std::string Sur(uint32_t n, const std::function<std::string()>& texte) {
  // Existence is tested before the cursor is touched, so an unknown number costs no move and no
  // restore.
  if (!XiRessource || !TRessource::Existe(n)) return {};
  // The position must be saved before XiLire moves the cursor. It is restored when this object
  // goes out of scope, after texte() has built its result, and also when the read fails. Calls can
  // nest, since each level holds its own saved position.
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, n)) return {};
  return texte();
}

// The length N is deduced from the field passed, so one template serves the short strings of every
// capacity in the record.
template <unsigned N>
std::string Champ(TypeChaineCourte<N> TypeRessourceXi::*champ) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  return r ? (r->*champ).Texte() : std::string();
}

// One "*" per character of the stored form.
std::string TexteMasqueSelon(const std::string& texte, bool masquer) {
  // The size is taken after conversion because an accented letter is two bytes in UTF-8 and one in
  // Windows-1252: "é" must give one star and not two.
  return masquer ? std::string(Utf8VersCp1252(texte).size(), '*') : texte;
}

// The text cut to n characters of its stored form.
std::string Couper(const std::string& texte, size_t n) {
  // Cutting the one-byte form cannot split a character, whereas cutting the UTF-8 bytes could
  // leave half of an accented letter at the end.
  std::string octets = Utf8VersCp1252(texte);
  if (octets.size() > n) octets.resize(n);
  return Cp1252VersUtf8(octets);
}

std::string Decimal(int64_t v) { return std::to_string(v); }
}  // namespace

// ---- Field texts --------------------------------------------------------------------------

std::string NomRessourceCourante() { return Champ(&TypeRessourceXi::nom); }
std::string NomRessource(uint32_t n) { return Sur(n, [] { return NomRessourceCourante(); }); }
// Reads the record into a local copy instead of going through Sur; a failed read gives an empty
// text.
std::string CodeRessource(uint32_t n) {
  TypeRessourceXi r;
  return TRessource::Lire(n, r) ? r.code.Texte() : std::string();
}
std::string PrenomRessourceCourante() { return Champ(&TypeRessourceXi::prenom); }
std::string PrenomRessource(uint32_t n) { return Sur(n, [] { return PrenomRessourceCourante(); }); }
std::string PrenomNettoyeCourant() { return Rogner(PrenomRessourceCourante()); }
std::string IdentifiantRessourceCourante() {
  const std::string t = Champ(&TypeRessourceXi::identifiant);
  return t.empty() ? " " : t;
}
std::string NomJFRessourceCourante() { return Champ(&TypeRessourceXi::nomJF); }

std::string DateNaissanceRessourceCourante() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r) return {};
  const double date = r->infoNaissanceDate;
  // Written as a negated test so that zero, negative values and a NaN all count as no date.
  if (!(date > 0)) return {};
  return TexteJJMMAAAA(date);
}

std::string EmailRessourceCourante() { return Champ(&TypeRessourceXi::email); }
std::string EmailRessource(uint32_t n) { return Sur(n, [] { return EmailRessourceCourante(); }); }
std::string EmailMasqueRessourceCourante(bool masquer) { return TexteMasqueSelon(EmailRessourceCourante(), masquer); }
std::string MotDePasseRessourceCourante(bool masquer) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  // The genre is tested before the field is read, so a group or a room gives an empty text
  // whatever masquer says.
  if (!r || r->genre != G::Professeur) return {};
  return TexteMasqueSelon(r->motDePasse.Texte(), masquer);
}
std::string EmailResponsableCourant(bool masquer) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  return r ? TexteMasqueSelon(r->salle.EmailResponsable().Texte(), masquer) : std::string();
}
std::string EmailResponsable(uint32_t n, bool masquer) {
  return Sur(n, [&] { return EmailResponsableCourant(masquer); });
}
std::string Adresse1RessourceCourante() { return Champ(&TypeRessourceXi::adresse1); }
std::string Adresse1Ressource(uint32_t n) { return Sur(n, [] { return Adresse1RessourceCourante(); }); }
std::string Adresse2RessourceCourante() { return Champ(&TypeRessourceXi::adresse2); }
std::string Adresse2Ressource(uint32_t n) { return Sur(n, [] { return Adresse2RessourceCourante(); }); }
std::string CodePostalRessourceCourante() { return Champ(&TypeRessourceXi::codePostal); }
std::string CodePostalRessource(uint32_t n) { return Sur(n, [] { return CodePostalRessourceCourante(); }); }

std::string VilleRessourceCourante() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r) return {};
  const uint32_t lieu = r->lieu;
  // A place number of 0 means no town. The existence test also covers a number that the place
  // table does not hold, so LibelleLieu is asked only for a known place.
  if (!lieu || !XiLieu || !XiExiste(XiLieu, lieu)) return {};
  TypeChaineCourte30 libelle;
  LibelleLieu(lieu, libelle);
  return libelle.Texte();
}
std::string VilleRessource(uint32_t n) { return Sur(n, [] { return VilleRessourceCourante(); }); }
std::string TelephoneFixeRessourceCourante() { return Champ(&TypeRessourceXi::telephoneFixe); }
std::string TelephonePortableRessourceCourante() { return Champ(&TypeRessourceXi::telephonePortableNumero); }
std::string TelephonePortableRessource(uint32_t n) {
  return Sur(n, [] { return TelephonePortableRessourceCourante(); });
}
std::string IndicatifPortableRessourceCourante() { return Champ(&TypeRessourceXi::telephonePortableIndicatif); }
std::string IndicatifPortableRessource(uint32_t n) {
  return Sur(n, [] { return IndicatifPortableRessourceCourante(); });
}

std::string CiviliteRessourceCourante() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  // The prof part of the record is read only once the genre is known to be Professeur; the other
  // teacher texts keep the same rule.
  if (!r || r->genre != G::Professeur) return {};
  std::string texte;
  NomCivilite(r->prof.civilite, texte);
  return texte;
}
std::string CiviliteRessource(uint32_t n) { return Sur(n, [] { return CiviliteRessourceCourante(); }); }

std::string TexteStatutProfesseurCourant() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || r->genre != G::Professeur) return {};
  TypeStatutProfesseurXi s;
  // The status is looked up by the number kept in the teacher record; if that status cannot be
  // read, the text is empty rather than a default.
  return LireEnregistrement(XiStatutProfesseur, r->prof.statut, &s, sizeof s) ? s.Nom.Texte() : std::string();
}

std::string NomCalendrierCourant() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || !EstGroupeOuPartie(r->genre)) return {};
  TypeCalendrierXi c;
  const std::string nom =
      LireEnregistrement(XiCalendrier, r->groupe.calendrier, &c, sizeof c) ? c.Libelle.Texte() : std::string();
  // The default text stands in both for a calendar that cannot be read and for one with an empty
  // name. A resource that is not a group or a part has already left with an empty text, so the
  // default never shows for a teacher or a room.
  return nom.empty() ? SupConstDefaut2.Texte() : nom;
}

std::string CodeGroupeCourant() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  return r && EstGroupeOuPartie(r->genre) ? r->code.Texte() : std::string();
}

std::string NomPartitionRessourceCourante() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  // Only a TD or an option belongs to a partition here; a class or a group gives an empty text
  // although it passes EstGroupeOuPartie elsewhere.
  if (!r || (r->genre != G::TD && r->genre != G::Option)) return {};
  return NomPartitionParIdent(r->identPartition);
}

std::string NomRessourcePrincipaleCourante() {
  if (!RessourceCouranteTextes()) return {};
  const uint32_t n = XiArticleCourant(XiRessource);
  const uint32_t principale = RessourcePrincipale(n);
  // A resource that is its own reference has none other to name.
  if (!principale || principale == n) return {};
  TypeRessourceXi r;
  return TRessource::Lire(principale, r) ? r.nom.Texte() : std::string();
}
std::string NomRessourcePrincipale(uint32_t n) { return Sur(n, [] { return NomRessourcePrincipaleCourante(); }); }

// Unlike NomRessourcePrincipaleCourante, this names the main resource through NomGroupeCourant, so
// a main resource that is not a group or a part gives an empty text. The last flag must stay
// false: NomGroupeCourant calls this routine when its avecClasse is true, and the false ends the
// recursion after one level.
std::string NomClasseDeReferenceCourante() {
  if (!RessourceCouranteTextes()) return {};
  const uint32_t n = XiArticleCourant(XiRessource);
  const uint32_t principale = RessourcePrincipale(n);
  if (!principale || principale == n) return {};
  return Sur(principale, [] { return NomGroupeCourant(false, false, false); });
}

// ---- Composed names ---------------------------------------------------------------------------

std::string TelephonePortableCompletCourant(bool avecIndicatif, bool avecMentionSMS) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r) return {};
  std::string texte = Rogner(r->telephonePortableNumero.Texte());
  const std::string indicatif = r->telephonePortableIndicatif.Texte();
  // The dialling code is added only to a number that exists: "33" and "0612" give "(33) 0612",
  // while "33" alone gives nothing.
  if (!texte.empty() && avecIndicatif && !indicatif.empty()) texte = "(" + indicatif + ") " + texte;
  if (avecMentionSMS && r->avecReceptionSMS) {
    // The dash is written only after a number, so a resource without one that receives SMS shows
    // the mention alone.
    if (!texte.empty()) texte += " - ";
    texte += SupConstDestinataireSMS.Texte();
  }
  return texte;
}

std::string NomCompletProfesseurCourant(bool avecCivilite, bool avecPrenom) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || r->genre != G::Professeur) return {};
  std::string texte = r->nom.Texte();
  if (avecPrenom) {
    // The first name is trimmed before it is cut, so that outer blanks do not use up the 30
    // characters allowed.
    const std::string prenom = Couper(PrenomNettoyeCourant(), 30);
    if (!texte.empty() && !prenom.empty()) texte += ' ';
    texte += prenom;
  }
  if (avecCivilite) {
    const std::string civilite = CiviliteRessourceCourante();
    // The civility goes in front last, and only before a text that is not empty: it never stands
    // alone. With all parts the order is civility, name, first name.
    if (!texte.empty() && !civilite.empty()) texte = civilite + ' ' + texte;
  }
  return texte;
}
std::string NomCompletProfesseur(uint32_t n, bool avecCivilite, bool avecPrenom) {
  return Sur(n, [&] { return NomCompletProfesseurCourant(avecCivilite, avecPrenom); });
}

std::string NomGroupeCourant(bool avecCode, bool avecPartition, bool avecClasse) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || !EstGroupeOuPartie(r->genre) || r->nom.longueur == 0) return {};
  // The genre and the name are copied out before the nested calls below, because
  // NomClasseDeReferenceCourante moves the cursor that r points to while it works.
  const G genre = r->genre;
  std::string texte = r->nom.Texte();
  if (avecCode) {
    const std::string code = CodeGroupeCourant();
    if (!code.empty()) texte = code + ' ' + texte;
  }
  // Each prefix goes in front of the previous one, so the order of these steps fixes the result: a
  // TD with every flag reads "<class> <partition> code name". An option takes the class but not
  // the partition.
  if (genre == G::TD && avecPartition) texte = "<" + NomPartitionRessourceCourante() + "> " + texte;
  if ((genre == G::TD || genre == G::Option) && avecClasse) texte = "<" + NomClasseDeReferenceCourante() + "> " + texte;
  return texte;
}

std::string NomSalleCourante(bool avecGroupe) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  // A room without a name gives an empty text even when it has a main resource, so the bracketed
  // group never appears alone.
  if (!r || r->genre != G::Salle || r->nom.longueur == 0) return {};
  std::string texte = r->nom.Texte();
  if (avecGroupe) {
    const std::string groupe = NomRessourcePrincipaleCourante();
    if (!groupe.empty()) texte += " (" + groupe + ")";
  }
  return texte;
}

// ---- Labels ----------------------------------------------------------------------------------

namespace {
// The rule of every label: the code, then the name part, then the free
// label, each joined to what comes before by the separator.
std::string Composer(const std::string& code, const std::string& nom, const std::string& libre,
                     const std::string& separateur) {
  // With code "M1", name "Maths" and separator "-" the result is "M1 - Maths", and a free label
  // "Sciences" makes it "M1 - Maths - Sciences". Separator and text are trimmed together, so an
  // empty separator leaves one blank: "M1 Maths". A missing part takes its separator with it.
  std::string texte = Rogner(nom);
  if (!code.empty()) texte = texte.empty() ? code : code + " " + Rogner(separateur + " " + texte);
  if (!libre.empty()) texte = texte.empty() ? libre : Rogner(texte) + " " + Rogner(separateur + " " + libre);
  return texte;
}
}  // namespace

std::string LibelleProfesseurCourant(bool avecCode, bool forcerNom, const std::string& separateur,
                                     bool avecCivilite, bool avecPrenom) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || r->genre != G::Professeur) return {};
  const std::string code = avecCode ? Rogner(r->code.Texte()) : std::string();
  std::string nom;
  // The full name is used when forced; otherwise the plain name replaces a code that was asked for
  // but is empty. With neither avecCode nor forcerNom the label stays empty, which differs from
  // groups and rooms.
  if (forcerNom) nom = NomCompletProfesseurCourant(avecCivilite, avecPrenom);
  else if (avecCode && code.empty()) nom = r->nom.Texte();
  return Composer(code, nom, {}, separateur);
}
std::string LibelleProfesseur(uint32_t n, bool avecCode, bool forcerNom, const std::string& separateur,
                              bool avecCivilite, bool avecPrenom) {
  return Sur(n, [&] { return LibelleProfesseurCourant(avecCode, forcerNom, separateur, avecCivilite, avecPrenom); });
}

std::string LibelleGroupeCourant(bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                                 bool avecPartition, bool avecClasse) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || !EstGroupeOuPartie(r->genre)) return {};
  const std::string code = avecCode ? Rogner(r->code.Texte()) : std::string();
  const std::string libre = avecLibelle ? NomCompletClasseDeRessource(XiArticleCourant(XiRessource)) : std::string();
  std::string nom;
  // The name also serves as a fallback when neither a code nor a free label came out, whether they
  // were not asked for or are empty. Only a TD or an option uses the composed name with its
  // partition and class; a class or a group keeps its stored name.
  if (forcerNom || (code.empty() && libre.empty()))
    nom = r->genre == G::TD || r->genre == G::Option ? NomGroupeCourant(false, avecPartition, avecClasse)
                                                     : r->nom.Texte();
  return Composer(code, nom, libre, separateur);
}
std::string LibelleGroupe(uint32_t n, bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                          bool avecPartition, bool avecClasse) {
  return Sur(n, [&] {
    return LibelleGroupeCourant(avecCode, forcerNom, avecLibelle, separateur, avecPartition, avecClasse);
  });
}

std::string LibelleSalleCourante(bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                                 bool avecGroupe) {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || r->genre != G::Salle) return {};
  const std::string code = avecCode ? Rogner(r->code.Texte()) : std::string();
  const std::string libre =
      avecLibelle ? Rogner(NomCompletSalleDeRessource(XiArticleCourant(XiRessource))) : std::string();
  std::string nom;
  // Same fallback as for groups: the room name is added when forced or when there is nothing else
  // to show, with its group in brackets if avecGroupe is set.
  if (forcerNom || (code.empty() && libre.empty())) nom = NomSalleCourante(avecGroupe);
  return Composer(code, nom, libre, separateur);
}
std::string LibelleSalle(uint32_t n, bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                         bool avecGroupe) {
  return Sur(n, [&] { return LibelleSalleCourante(avecCode, forcerNom, avecLibelle, separateur, avecGroupe); });
}

namespace {
// The test for a current resource comes first, so an installed construction is never called
// without one. When installed it replaces the default entirely and receives only the kind number;
// it has to read the resource from the cursor.
std::string Affichage(int32_t genre, const std::function<std::string()>& parDefaut) {
  if (!RessourceCouranteTextes()) return {};
  return Construction() ? Construction()(genre) : parDefaut();
}
}  // namespace

std::string LibelleAffichageProfesseur() {
  return Affichage(1, [] { return LibelleProfesseurCourant(true, true, "-", false, true); });
}
std::string LibelleAffichageGroupeCourant() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  // A group is kind 4, while classes, TDs and options share kind 2. Without a current resource the
  // value does not matter, since Affichage then answers an empty text.
  const int32_t genre = r && r->genre == G::Groupe ? 4 : 2;
  return Affichage(genre, [] { return LibelleGroupeCourant(true, true, false, "-", true, true); });
}
// Sur wraps the whole call, so an installed construction also finds n as the current resource.
std::string LibelleAffichageGroupe(uint32_t n) { return Sur(n, [] { return LibelleAffichageGroupeCourant(); }); }
std::string LibelleAffichageSalle() {
  return Affichage(5, [] { return LibelleSalleCourante(true, true, false, "-", true); });
}

// ---- Subjects ------------------------------------------------------------------------------

TypeIndices RangsMatieresRessourceCourante() {
  TypeIndices rangs;
  InitialiserIndices(rangs);
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || !XiMatiere) return rangs;
  ParcourirMatieresDeLaRessource(r->genre, XiArticleCourant(XiRessource), [&] {
    // The walk hands over each subject as the current record of XiMatiere; its number is turned
    // into a rank here.
    AjouterIndice(rangs, XiRangArticle(XiMatiere, XiArticleCourant(XiMatiere), IndexMatiereLibelleCode));
    return false;
  });
  return rangs;
}

namespace {
// A field of each subject of the current resource, joined by ", ".
std::string ChampsMatieres(const std::function<std::string(const TypeMatiereXi&)>& champ) {
  const TypeIndices rangs = RangsMatieresRessourceCourante();
  std::string texte;
  // Ranks are counted from 1. When the subject table is absent the list is empty, so the loop
  // never touches XiMatiere.
  for (uint32_t i = 1; i <= rangs.Nombre; ++i) {
    TypeMatiereXi m;
    // A rank that can no longer be read is skipped before the separator is written, so it leaves
    // no stray ", ".
    if (!XiLireRang(XiMatiere, IndexMatiereLibelleCode, IndiceA(rangs, i), &m)) continue;
    if (!texte.empty()) texte += ", ";
    texte += champ(m);
  }
  return texte;
}
}  // namespace

std::string NomsMatieresRessourceCourante() {
  return ChampsMatieres([](const TypeMatiereXi& m) { return m.Libelle.Texte(); });
}
std::string MatieresRessource(uint32_t n) { return Sur(n, [] { return NomsMatieresRessourceCourante(); }); }
std::string CodesMatieresRessourceCourante() {
  return ChampsMatieres([](const TypeMatiereXi& m) { return m.Code.Texte(); });
}
std::string LibellesMatieresRessourceCourante() {
  return ChampsMatieres([](const TypeMatiereXi& m) { return m.NomComplet.Texte(); });
}

// ---- Students ------------------------------------------------------------------------------

namespace {
// Appends to the text it is given and tests that text for the separator, so successive calls build
// one continuous list; ElevesComposantesGroupeCourant relies on this.
void AjouterEleves(uint32_t ressource, std::string& texte) {
  for (uint32_t eleve : ElevesDeLaRessource(ressource)) {
    if (!texte.empty()) texte += ", ";
    texte += NomEleve(eleve);
  }
}
}  // namespace

std::string ElevesRessourceCourante() {
  std::string texte;
  if (RessourceCouranteTextes()) AjouterEleves(XiArticleCourant(XiRessource), texte);
  return texte;
}

std::string ElevesComposantesGroupeCourant() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || r->genre != G::Groupe) return {};
  TCardinalDynArray composantes;
  TGroupe::ComposantesDuGroupe(XiArticleCourant(XiRessource), composantes);
  std::string texte;
  // Nothing removes duplicates between components: a student found in two of them is named twice.
  for (uint32_t composante : composantes) AjouterEleves(composante, texte);
  return texte;
}

std::string LibellesDiplomesProfesseur(uint32_t n) {
  if (TRessource::Genre(n) != G::Professeur || !TRessource::Existe(n)) return {};
  // The diploma numbers are gathered before the loop because each label below moves the resource
  // cursor. Diplomas are themselves resources, labelled like groups.
  TCardinalDynArray diplomes;
  TRelationProfesseurDiplome::DiplomesDuProfesseur(n, diplomes);
  std::string texte;
  for (uint32_t diplome : diplomes) {
    const std::string libelle = LibelleAffichageGroupe(diplome);
    // An empty label, as for a diploma that no longer exists, is left out together with its
    // separator.
    if (libelle.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += libelle;
  }
  return texte;
}

std::string LibelleSousFamillesRessourceCourante() {
  const TypeRessourceXi* r = RessourceCouranteTextes();
  if (!r || !PortTextes().LibelleSousFamilles) return {};
  // These item numbers are not the kinds used by Affichage: here a room is 4 and every group or
  // part is 2, while there a room is 5 and 4 means a group.
  const int32_t item = r->genre == G::Professeur ? 1 : (r->genre == G::Salle ? 4 : 2);
  return PortTextes().LibelleSousFamilles(item);
}

// ---- Figures ----------------------------------------------------------------------------------

std::string TexteEffectifRessourceCourante() {
  // A headcount of 0 gives an empty text here, whereas TexteEffectifCourant writes "0".
  const uint32_t e = RessourceCouranteTextes() ? EffectifRessourceCourante() : 0;
  return e ? Decimal(e) : std::string();
}
std::string TexteEffectifRessource(uint32_t n) { return Sur(n, [] { return TexteEffectifRessourceCourante(); }); }
std::string TexteEffectifCourant() {
  return RessourceCouranteTextes() ? Decimal(EffectifRessourceCourante()) : std::string();
}
std::string TexteEffectifSaisiCourant() {
  return RessourceCouranteTextes() ? Decimal(XiRessource->effectifSaisi) : std::string();
}
std::string TexteEffectifCalculeCourant() {
  return RessourceCouranteTextes() ? Decimal(XiRessource->effectifCalcule) : std::string();
}
std::string TexteNombreSallesCourant() {
  return RessourceCouranteTextes() ? Decimal(XiRessource->salle.nombreSalles) : std::string();
}
std::string TexteNombreSallesGroupe(uint32_t n) {
  TypeRessourceXi r;
  if (!TRessource::Lire(n, r)) return {};
  const uint32_t nombre = r.salle.nombreSalles;
  // Only a count above 1 is shown; 0 and 1 both give an empty text, unlike
  // TexteNombreSallesCourant, which writes any count.
  return nombre > 1 ? Decimal(nombre) : std::string();
}
std::string TexteNombreJoursDePresence() {
  return RessourceCouranteTextes() ? Decimal(NombreJoursDePresenceCourant()) : std::string();
}

std::string SecondesVersTexte(int64_t secondes, bool decimal, const std::string& separateur) {
  // The sign is taken off first and written by hand at the end, because a duration under one hour
  // has 0 hours and would lose it: -1800 seconds gives "-0h30".
  const bool negatif = secondes < 0;
  const int64_t s = negatif ? -secondes : secondes;
  int64_t heures = s / 3600;
  int64_t reste;
  std::string sep = separateur;
  if (decimal) {
    // Hundredths cut as minutes are: a caller rounds its seconds once, before.
    reste = s % 3600 * 100 / 3600;
    // The decimal form ignores the separator it was given. For 25500 seconds, 7 hours and 300
    // seconds remain: 300 * 100 / 3600 is cut to 8, giving "7,08", where the other form gives
    // "7h05".
    sep = ",";
  } else {
    reste = s % 3600 / 60;
  }
  char minutes[8];
  std::snprintf(minutes, sizeof minutes, "%02d", int(reste));
  return (negatif ? "-" : "") + std::to_string(heures) + sep + minutes;
}

namespace {
// a x b / c to the nearest, a half away from zero, the sign of a kept.
int64_t ProduitArrondi(int64_t a, int64_t b, int64_t c) noexcept {
  // Rounds on the absolute value by adding half of the divisor, so negative and positive amounts
  // round alike. 708 hundredths to minutes: (708 * 60 + 50) / 100 = 425; back again: (425 * 100 +
  // 30) / 60 = 708. b and c must be positive.
  const int64_t absolu = (a < 0 ? -a : a) * b;
  const int64_t arrondi = (absolu + c / 2) / c;
  return a < 0 ? -arrondi : arrondi;
}
}  // namespace

int64_t TCustomTime::CentiemesVersMinutes(int64_t centiemes) noexcept { return ProduitArrondi(centiemes, 60, 100); }
int64_t TCustomTime::MinutesVersCentiemes(int64_t minutes) noexcept { return ProduitArrondi(minutes, 100, 60); }

std::string TCustomTime::MinutesVersTexte(int64_t minutes, const std::string& signeHeure) {
  const int64_t absolu = minutes < 0 ? -minutes : minutes;
  char reste[8];
  std::snprintf(reste, sizeof reste, "%02d", int(absolu % 60));
  return (minutes < 0 ? "-" : "") + std::to_string(absolu / 60) + signeHeure + reste;
}

// Rounds to whole minutes before writing: 708 hundredths become 425 minutes, then "7h05".
std::string TCustomTime::FormaterDuree(int64_t centiemes) { return MinutesVersTexte(CentiemesVersMinutes(centiemes)); }

namespace {
// Places of the grid in seconds; nothing divides by a grid without places per hour.
int64_t SecondesDePlaces(int64_t places) {
  const uint32_t parHeure = PlacesParHeure();
  // Multiplying before dividing keeps the parts of an hour: 15 places at 2 per hour give 27000
  // seconds, or 7 and a half hours. A grid with 0 places per hour gives 0.
  return parHeure ? places * 3600 / parHeure : 0;
}
std::string SeparateurHeures(const std::string& s) { return s.empty() ? LibelleHeure_RS_Separateur.Texte() : s; }
std::string SeparateurTemps(const std::string& s) { return s.empty() ? std::string(":") : s; }
// Guards the figures below, which read XiRessource directly: it must hold before prof is used.
bool EstProfesseurCourant() { return RessourceCouranteTextes() && XiRessource->genre == G::Professeur; }
}  // namespace

std::string TexteMaxHeuresJourCourant(bool decimal, const std::string& separateur) {
  return RessourceCouranteTextes()
             ? SecondesVersTexte(SecondesDePlaces(XiRessource->maxHeuresJour), decimal, SeparateurHeures(separateur))
             : std::string();
}
std::string TexteMaxHeuresHebdoCourant(bool decimal, const std::string& separateur) {
  return RessourceCouranteTextes()
             ? SecondesVersTexte(SecondesDePlaces(XiRessource->maxHeuresHebdo), decimal, SeparateurHeures(separateur))
             : std::string();
}
std::string TexteQuotiteServiceCourante(bool decimal, const std::string& separateur) {
  if (!EstProfesseurCourant()) return {};
  const int64_t quotite = XiRessource->prof.quotiteService;
  if (quotite == 0) return "-";
  // The quota is in hundredths of an hour, 36 seconds each. The added 30 seconds turn the cut made
  // by SecondesVersTexte into rounding to the nearest minute: 708 gives 25518 seconds and "7:05",
  // where 25488 would give "7:04". Being less than 36, they leave the decimal form at "7,08".
  return SecondesVersTexte(quotite * 36 + 30, decimal, SeparateurTemps(separateur));
}
std::string TexteServiceEffectueCourant(bool decimal, const std::string& separateur) {
  if (!EstProfesseurCourant()) return {};
  return SecondesVersTexte(int64_t(XiRessource->prof.serviceFait) * 60, decimal, SeparateurTemps(separateur));
}
std::string TexteEcartServiceCourant(bool decimal, const std::string& separateur) {
  if (!EstProfesseurCourant()) return {};
  // Both figures are in minutes and are widened before subtracting, so a service below total1
  // comes out negative: 1000 done against 1050 gives -50 minutes, written "-0:50".
  const int64_t ecart = int64_t(XiRessource->prof.serviceFait) - int64_t(XiRessource->total1);
  return SecondesVersTexte(ecart * 60, decimal, SeparateurTemps(separateur));
}
std::string TexteHeuresSupplementairesCourantes() {
  if (!EstProfesseurCourant()) return {};
  const double centiemes = HeuresSupplementairesCourantes();
  // The text is empty only when there is neither overtime nor a total1; with a total1 and no
  // overtime it is "0,00".
  if (centiemes == 0 && XiRessource->total1 == 0) return {};
  // Rounds to whole seconds before the cut to hundredths, so a value a hair under 150 still gives
  // 5400 seconds and "1,50" rather than "1,49".
  return SecondesVersTexte(std::llround(centiemes * 36), true, ",");
}

// Gives read access to the installed port; changing it goes through InstallerPortTextesRessources.
const TypePortTextesRessources& PortTextesRessources() { return PortTextes(); }

}  // namespace vt
