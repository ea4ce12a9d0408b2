/*
 * Applies one line of a manual import to the stored groups, diplomas with their parts, and rooms.
 * Each FinDeLigne function first checks that the line names something and that this is no preview,
 * then finds the resource by identifier or by name and code, and updates it, creates it or ignores
 * the line. The helpers share the execution object, which carries the current line and the
 * counters that the report functions lay out at the end. Records are read whole, changed in a
 * local copy and written back. Missing diplomas, partitions, parts, sites and room groups that a
 * line mentions can be created on the way.
 */
#include "exchange/import/rules/ImportRessources.h"

#include "base/users/Utilisateurs.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/TableEntite.h"
#include "data/libelles/SupLibelles.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/sites/SingletonSites.h"
#include "screens/resources/rules/CreationsAffichees.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The system's button-face colour, which a site created on the way takes.
constexpr int32_t CouleurFaceBouton = int32_t(0xFF00000F);


// A zero number or a failed read answers false and leaves `r` as it was, so callers must test the
// answer before writing the record back.
bool LireRessource(uint32_t n, TypeRessourceXi& r) {
  TPositionXi garde(XiRessource);
  if (!n || !XiLire(XiRessource, n)) return false;
  r = *XiRessource;
  return true;
}

// The whole record is passed on, so `r` should come from LireRessource with only the wanted fields
// changed; a record filled by hand would carry its blank fields along.
bool EcrireRessource(uint32_t n, const TypeRessourceXi& r) {
  TPositionXi garde(XiRessource);
  return ModifierRessource(n, &r);
}

// Answers only whether the service made the link; the number it hands back in `cree` is not used.
// Callers test ExisteRelationEntreRessources first where an existing link matters.
bool LierRessources(uint32_t a, uint32_t b) {
  TPositionXi garde(XiRessource);
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) {
    uint32_t cree = 0;
    return s.CreerRelationRessources(a, b, cree, false);
  });
}

// A text the line gives and that differs from the stored one.
template <unsigned N>
bool TexteDonne(const std::string& ligne, const TypeChaineCourte<N>& stocke) {
  // An empty text on the line means "not given", never "erase", so an import cannot blank a stored
  // field. PoserTexte keeps the same rule when writing, and the two must stay in step.
  return !ligne.empty() && ligne != stocke.Texte();
}
template <unsigned N>
void PoserTexte(const std::string& ligne, TypeChaineCourte<N>& stocke) {
  if (!ligne.empty()) stocke.Definir(ligne);
}
// Zero counts as "not given", as an empty text does: a line with 0 against a stored 25 is no
// change, while 30 against 25 is one.
bool DonneNombre(int32_t ligne, uint32_t stocke) { return ligne != 0 && uint32_t(ligne) != stocke; }

// The long label of an imported diploma, part or room: the line's when it
// gives one, otherwise an empty one for a resource that has none, created
// or updated alike, since the lists and prints read it. True when the line's
// label was written.
bool PoserLibelleImporte(const TLigneImport& l, uint32_t n, bool salle) {
  if (!l.LibelleLong.empty())
    return salle ? AjouterLibelleSalle(n, l.LibelleLong) : AjouterLibelleClasse(n, l.LibelleLong);
  if (salle) {
    CreerLibelleSalleSiAbsent(n);
  } else {
    // CreerLibelleClasseSiAbsent takes no number and works on the table's current record, so the
    // diploma has to be read just before it.
    TPositionXi garde(XiRessource);
    if (XiLire(XiRessource, n)) CreerLibelleClasseSiAbsent();
  }
  return false;
}

// What the line designates by identifier, name and code, for the kinds
// matched alike (groups, rooms, plain diplomas).
enum class TIssueRessource : uint8_t { Ignoree, MiseAJour, Creation };

// With a known identifier, the line is ignored only when both name and code disagree. Against a
// stored code A1 and name Nord, a line with B2 and Sud is ignored, but A1 and Sud is an update
// that renames. An identifier that finds nothing does not end the search: the name and code are
// tried next. Callers have already excluded a line with neither name nor identifier.
TIssueRessource ResoudreRessource(G genre, const std::string& code, const std::string& nom, const std::string& identifiant,
                uint32_t& n) {
  n = 0;
  if (!identifiant.empty()) {
    n = NumeroRessourceParIdentifiant(genre, identifiant);
    // An identifier alone can update but not create, since there would be no name to give the new
    // resource.
    if (nom.empty()) return n ? TIssueRessource::MiseAJour : TIssueRessource::Ignoree;
    if (n) {
      TypeRessourceXi r{};
      LireRessource(n, r);
      if (!MemeNom(nom, r.nom.Texte()) && !code.empty() && !MemeNom(code, r.code.Texte())) return TIssueRessource::Ignoree;
      return TIssueRessource::MiseAJour;
    }
  }
  // `n` is assigned inside the condition. A resource that shares the name without matching exactly
  // leaves it at zero and leads to a creation.
  if (ExisteRessourceDeNom(genre, nom) && (n = RessourceExacte(genre, code, nom))) return TIssueRessource::MiseAJour;
  return TIssueRessource::Creation;
}

// A name that finds no calendar falls back on a second lookup, and zero comes back only when that
// fails too. The number is read from the table's current record, so it must be taken right after
// the successful search.
uint32_t CalendrierDeNom(const std::string& nom) {
  TPositionXi garde(XiCalendrier);
  if (ChercherCalendrierParLibelle(nom)) return XiArticleCourant(XiCalendrier);
  if (ChercherCalendrierParLibelle("")) return XiArticleCourant(XiCalendrier);
  return 0;
}

uint32_t ChercherOuCreerSite(TExecutionImport& e, const std::string& nom) {
  TSites& sites = Sites();
  for (uint32_t i = 0; i < sites.NombreSites(); ++i)
    if (const uint32_t s = sites.SiteDIndice(i); s && MemeNom(sites.NomSite(s), nom)) return s;
  TypeChaineCourte<30> n;
  n.Definir(nom);
  if (!sites.CreerSite(n, CouleurFaceBouton)) return 0;
  // CreerSite answers success rather than a number, so the list is walked again to find the new
  // site. It is counted only once found there.
  for (uint32_t i = 0; i < sites.NombreSites(); ++i)
    if (const uint32_t s = sites.SiteDIndice(i); s && MemeNom(sites.NomSite(s), nom)) {
      ++e.Compteurs.SitesCrees;
      return s;
    }
  return 0;
}

}  // namespace

// Two identifiers conflict only when both are present and differ: P12 on the line against a stored
// P15 ignores the line, while P12 against none is accepted and can then be written. The line is
// already marked ignored when this answers false, so the caller just returns.
bool IdentifiantAccorde(TExecutionImport& e, const std::string& propre) {
  const std::string& ligne = e.Ligne().Identifiant;
  if (ligne.empty() || propre.empty() || ligne == propre) return true;
  e.IgnorerLigne();
  return false;
}

// The naming check comes before the preview test, so a preview still refuses unnamed lines but
// goes no further. False therefore means "stop here", not necessarily "refused".
bool LigneNommeeAImporter(TExecutionImport& e, const TChaineRessource& raison) {
  const TLigneImport& l = e.Ligne();
  if (l.Nom.empty() && l.Identifiant.empty()) {
    e.RefuserLigne(raison);
    return false;
  }
  return !e.Apercu();
}

// ---- Lookups ----

bool ExisteRessourceDeNom(G genre, const std::string& nom) {
  if (nom.empty()) return false;
  TPositionXi garde(XiRessource);
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.nom.Definir(nom);
  bool trouve = false;
  // The key places the walk at the first entry of this kind and name, and returning false stops
  // it. Both branches stop, because the first entry met settles the question: either it matches or
  // no entry of that name exists.
  ParcourirIndex(XiRessource, IR_GenreNom, &cle, [&](const TypeRessourceXi& r, uint32_t) {
    if (r.genre != genre || !MemeNom(r.nom.Texte(), nom)) return false;
    trouve = true;
    return false;
  });
  return trouve;
}

uint32_t RessourceDeNom(G genre, const std::string& nom, uint32_t identPartition) {
  if (nom.empty()) return 0;
  TPositionXi garde(XiRessource);
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.nom.Definir(nom);
  uint32_t trouve = 0;
  // MemeNom only bounds the run of neighbouring entries; to be chosen, one must also have exactly
  // the same text and the partition asked for. The walk goes on past entries of other partitions,
  // so the same TD name under two diplomas does not stop the search early.
  ParcourirIndex(XiRessource, IR_GenreNom, &cle, [&](const TypeRessourceXi& r, uint32_t n) {
    if (r.genre != genre || !MemeNom(r.nom.Texte(), nom)) return false;
    if (uint32_t(r.identPartition) == identPartition && r.nom.Texte() == nom) trouve = n;
    return trouve == 0;
  });
  return trouve;
}

// The first name counts only for teachers and the partition only for the other kinds; the argument
// that does not apply is ignored.
uint32_t RessourceExacte(G genre, const std::string& code, const std::string& nom, const std::string& prenom,
                         uint32_t identPartition) {
  TPositionXi garde(XiRessource);
  const bool trouve = genre == G::Professeur ? ChercherRessource(genre, code, nom, prenom)
                                             : ChercherRessourceDeLaPartition(genre, code, nom, identPartition);
  return trouve ? XiArticleCourant(XiRessource) : 0;
}

// The kinds are tried in the order diploma, TD, option, and the first that holds the identifier
// wins. A zero number in the answer means none does.
TRessourceImportee PartieDiplomeParIdentifiant(const std::string& identifiant) {
  for (G genre : {G::Classe, G::TD, G::Option})
    if (const uint32_t n = NumeroRessourceParIdentifiant(genre, identifiant)) return {n, genre, false};
  return {};
}

// The number of brackets decides the path. With none, C is the diploma. With one, A is the diploma
// and C an option. With two, as in A = L1, B = Langues, C = TD2, it finds diploma L1, then its
// partition Langues, then TD2 inside it, creating each missing step when `creer`. `Creee` speaks
// only of the last element: a diploma created on the way to a part raises its counter but not this
// flag.
TRessourceImportee ChercherOuCreerPartieDiplome(TExecutionImport& e, const TCrochets& nom, const TCrochets& code,
                                               bool creer) {
  TRessourceImportee resultat;
  const bool partie = nom.crochets > 0;
  const std::string nomDiplome = partie ? nom.A : nom.C;
  // A code without brackets beside a name with them is ambiguous, so it serves neither the diploma
  // here nor the part further down; both are then sought by name alone.
  const std::string codeDiplome = code.crochets > 0 ? code.A : (partie ? std::string() : code.C);
  if (nomDiplome.empty()) return resultat;
  // Without a code the name alone designates: a file that gives no code
  // would otherwise make a second diploma beside each one it names.
  uint32_t diplome = codeDiplome.empty() ? RessourceDeNom(G::Classe, nomDiplome)
                                         : RessourceExacte(G::Classe, codeDiplome, nomDiplome);
  if (!diplome && creer) {
    TPositionXi garde(XiRessource);
    diplome = CreerRessourceAffichee(G::Classe, codeDiplome, nomDiplome, 0);
    if (diplome) {
      ++e.Compteurs.ClassesCreees;
      resultat.Creee = !partie;
    }
  }
  if (!partie || !diplome) {
    resultat.Numero = partie ? 0 : diplome;
    return resultat;
  }
  // The part: a TD of a named partition, or an option of the unnamed one.
  resultat.Genre = nom.crochets == 2 ? G::TD : G::Option;
  // A part needs its own name, and a TD its partition's name as well. Without them the number
  // stays zero, although the kind is already set, so callers must test the number.
  if (nom.C.empty() || (resultat.Genre == G::TD && nom.B.empty())) return resultat;
  uint32_t partition = 0;
  {
    TPositionXi garde(XiPartition);
    if (resultat.Genre == G::TD) {
      partition = PartitionParNom(diplome, nom.B);
      // The partition is looked up again after its creation, because its number is needed below.
      // The unnamed partition is only looked up, never created here; when it is absent no option
      // can be placed.
      if (!partition && creer && CreerPartition(nom.B, diplome)) {
        partition = PartitionParNom(diplome, nom.B);
        if (partition) ++e.Compteurs.PartitionsCreees;
      }
    } else {
      partition = PartitionSansNom(diplome);
    }
  }
  if (!partition) return resultat;
  const std::string codePartie = code.crochets > 0 ? code.C : std::string();
  // Two different values designate the partition: the searches compare the identity from
  // IdentPartition, stored in each resource, whereas the creation below takes the partition's own
  // number. Swapping them would search or create in the wrong place.
  resultat.Numero = codePartie.empty() ? RessourceDeNom(resultat.Genre, nom.C, IdentPartition(partition))
                                      : RessourceExacte(resultat.Genre, codePartie, nom.C, {}, IdentPartition(partition));
  if (!resultat.Numero && creer) {
    TPositionXi garde(XiRessource);
    resultat.Numero = CreerRessourceAffichee(resultat.Genre, codePartie, nom.C, partition);
    if (resultat.Numero) {
      resultat.Creee = true;
      ++(resultat.Genre == G::TD ? e.Compteurs.TDsCrees : e.Compteurs.OptionsCreees);
    }
  }
  return resultat;
}

// ---- Groups ----

namespace {

// The component may be created, with its diploma and partition, before it is linked. A link that
// already exists is left alone and not counted, so importing the same line twice adds nothing.
void LierComposante(TExecutionImport& e, uint32_t groupe) {
  const TLigneImport& l = e.Ligne();
  const TCrochets nom = DecouperCrochets(l.NomComposante), code = DecouperCrochets(l.CodeComposante);
  const TRessourceImportee composante = ChercherOuCreerPartieDiplome(e, nom, code, true);
  if (!composante.Numero || ExisteRelationEntreRessources(groupe, composante.Numero)) return;
  if (LierRessources(groupe, composante.Numero)) ++e.Compteurs.LiensComposantesCrees;
}

void MettreAJourGroupe(TExecutionImport& e, uint32_t n) {
  const TLigneImport& l = e.Ligne();
  // Links have their own counter, so a line that only adds a component leaves GroupesModifies
  // unchanged.
  if (!l.CodeComposante.empty() || !l.NomComposante.empty()) LierComposante(e, n);
  TypeRessourceXi r{};
  if (!LireRessource(n, r) || !IdentifiantAccorde(e, r.identifiant.Texte())) return;
  const bool modifie = TexteDonne(l.Code, r.code) || TexteDonne(l.Nom, r.nom) || TexteDonne(l.Identifiant, r.identifiant) ||
                       DonneNombre(l.Effectif, uint32_t(r.effectifSaisi));
  if (!modifie) return;
  PoserTexte(l.Code, r.code);
  PoserTexte(l.Nom, r.nom);
  PoserTexte(l.Identifiant, r.identifiant);
  if (l.Effectif != 0) r.effectifSaisi = uint32_t(l.Effectif);
  if (EcrireRessource(n, r)) ++e.Compteurs.GroupesModifies;
}

void CreerGroupeImporte(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  uint32_t n = 0;
  {
    TPositionXi garde(XiRessource);
    n = CreerGroupeAffiche(l.Code, l.Nom, uint32_t(l.Effectif));
  }
  if (!n) return;
  ++e.Compteurs.GroupesCrees;
  TypeRessourceXi r{};
  if (LireRessource(n, r) && (!l.Identifiant.empty() || l.Effectif != 0)) {
    PoserTexte(l.Identifiant, r.identifiant);
    r.effectifSaisi = uint32_t(l.Effectif);
    EcrireRessource(n, r);
  }
  // The component is linked only if the line's code and name lead back to the group just created;
  // if they find another group, nothing is linked.
  if ((!l.CodeComposante.empty() || !l.NomComposante.empty()) && RessourceExacte(G::Groupe, l.Code, l.Nom) == n)
    LierComposante(e, n);
}

}  // namespace

void FinDeLigneGroupe(TExecutionImport& e) {
  if (!LigneNommeeAImporter(e, EcrImportNomRessourceIdentVide)) return;
  const TLigneImport& l = e.Ligne();
  uint32_t n = 0;
  switch (ResoudreRessource(G::Groupe, l.Code, l.Nom, l.Identifiant, n)) {
    case TIssueRessource::Ignoree: e.IgnorerLigne(); break;
    case TIssueRessource::MiseAJour: MettreAJourGroupe(e, n); break;
    case TIssueRessource::Creation: CreerGroupeImporte(e); break;
  }
}

// ---- Diplomas ----

namespace {

// Zero in either field means there is nothing to write, and both the comparison and the writing of
// a diploma skip it.
struct TValeursDiplome {
  uint32_t calendrier = 0, cursus = 0;
};

// The calendar and cursus the line names; a cursus named but missing is
// counted as ignored.
TValeursDiplome ValeursDiplome(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  TValeursDiplome v;
  if (!l.Calendrier.empty()) v.calendrier = CalendrierDeNom(l.Calendrier);
  if (!l.CursusNom.empty()) {
    v.cursus = e.Base().CursusDeNomEtCode(l.CursusNom, l.CursusCode);
    if (!v.cursus) ++e.Compteurs.CursusIgnores;
  }
  return v;
}

// The line's identifier, the figures it gives (a zero gives none) and the
// calendar and cursus it names, written into the diploma or part.
void PoserValeursDiplome(const TLigneImport& l, const TValeursDiplome& v, TypeRessourceXi& r) {
  PoserTexte(l.Identifiant, r.identifiant);
  if (l.Effectif != 0) r.effectifSaisi = uint32_t(l.Effectif);
  if (l.MaxHeuresJour != 0) r.maxHeuresJour = uint32_t(l.MaxHeuresJour);
  if (l.MaxHeuresSemaine != 0) r.maxHeuresHebdo = uint32_t(l.MaxHeuresSemaine);
  if (v.calendrier) r.groupe.calendrier = v.calendrier;
  if (v.cursus) r.groupe.cursus = v.cursus;
}

void CreerDiplome(TExecutionImport& e, const TCrochets& nom, const TCrochets& code) {
  const TLigneImport& l = e.Ligne();
  const TRessourceImportee d = ChercherOuCreerPartieDiplome(e, nom, code, true);
  // A resource that was found rather than created is left untouched, so the creation path does not
  // overwrite values already stored.
  if (!d.Numero || !d.Creee) return;
  TypeRessourceXi r{};
  if (!LireRessource(d.Numero, r)) return;
  const TValeursDiplome v = ValeursDiplome(e);
  PoserValeursDiplome(l, v, r);
  EcrireRessource(d.Numero, r);
  e.AppliquerFamilles(l.Famille, d.Numero, GF_Classes);
  PoserLibelleImporte(l, d.Numero, false);
}

void MettreAJourDiplome(TExecutionImport& e, const TRessourceImportee& d, const TCrochets& nom,
                        const TCrochets& code) {
  const TLigneImport& l = e.Ligne();
  TypeRessourceXi r{};
  if (!LireRessource(d.Numero, r) || !IdentifiantAccorde(e, r.identifiant.Texte())) return;
  const bool partie = d.Genre != G::Classe;
  // An update never moves a TD to another partition: if the one found is in Langues and the line
  // says Sport, the line is ignored before anything is written.
  if (partie && nom.crochets == 2 && !MemeNom(NomPartitionParIdent(uint32_t(r.identPartition)), nom.B)) {
    e.IgnorerLigne();
    return;
  }
  // A part compares and takes the last element of each field.
  const std::string codeLigne = partie || code.crochets > 0 ? code.C : l.Code;
  const std::string nomLigne = partie ? nom.C : l.Nom;
  const TValeursDiplome v = ValeursDiplome(e);
  bool modifie = TexteDonne(codeLigne, r.code) || TexteDonne(nomLigne, r.nom) || TexteDonne(l.Identifiant, r.identifiant) ||
                 DonneNombre(l.Effectif, uint32_t(r.effectifSaisi)) ||
                 DonneNombre(l.MaxHeuresJour, uint32_t(r.maxHeuresJour)) ||
                 DonneNombre(l.MaxHeuresSemaine, uint32_t(r.maxHeuresHebdo)) ||
                 (v.calendrier && v.calendrier != uint32_t(r.groupe.calendrier)) ||
                 (v.cursus && v.cursus != uint32_t(r.groupe.cursus));
  // From here `modifie` changes meaning, from "the line differs" to "the record was written", so a
  // failed write is not counted as a modification.
  if (modifie) {
    PoserTexte(codeLigne, r.code);
    PoserTexte(nomLigne, r.nom);
    PoserValeursDiplome(l, v, r);
    modifie = EcrireRessource(d.Numero, r);
  }
  // AppliquerFamilles stands first in the condition so that it also runs for parts; a change of
  // family alone counts as a modification only for a diploma.
  if (e.AppliquerFamilles(l.Famille, d.Numero, GF_Classes) && !partie) modifie = true;
  if (PoserLibelleImporte(l, d.Numero, false)) modifie = true;
  if (modifie) ++(partie ? e.Compteurs.PartiesModifiees : e.Compteurs.DiplomesModifies);
}

// The identifier's resource agrees with the line when the name is the same
// or no differing code is given.
bool Accorde(const TRessourceImportee& d, const TCrochets& nom, const TCrochets& code) {
  TypeRessourceXi r{};
  if (!LireRessource(d.Numero, r)) return false;
  // Only the last elements are compared. The diploma in A plays no part in the agreement, and the
  // partition in B is checked by MettreAJourDiplome.
  const std::string n = nom.C, c = code.C;
  return MemeNom(n, r.nom.Texte()) || c.empty() || MemeNom(c, r.code.Texte());
}

}  // namespace

void FinDeLigneDiplome(TExecutionImport& e) {
  if (!LigneNommeeAImporter(e, EcrImportNomRessourceIdentVide)) return;
  const TLigneImport& l = e.Ligne();
  const TCrochets nom = DecouperCrochets(l.Nom), code = DecouperCrochets(l.Code);
  // The identifier takes precedence over the name. If it finds nothing and the line has a name,
  // the search goes on by name, but a resource found that way with a different identifier of its
  // own is still refused by IdentifiantAccorde.
  if (!l.Identifiant.empty()) {
    const TRessourceImportee d = PartieDiplomeParIdentifiant(l.Identifiant);
    if (l.Nom.empty()) {
      if (d.Numero) MettreAJourDiplome(e, d, nom, code);
      else e.IgnorerLigne();
      return;
    }
    if (d.Numero) {
      if (Accorde(d, nom, code)) MettreAJourDiplome(e, d, nom, code);
      else e.IgnorerLigne();
      return;
    }
  }
  // Someone of the name: only the exact resource is updated; anything
  // else is a creation.
  const bool partie = nom.crochets > 0;
  // Meaningful only for a part: a name without brackets also gets Option here, which is why the
  // next test names the diploma kind itself.
  const G genre = nom.crochets == 2 ? G::TD : G::Option;
  const bool existe = partie ? ExisteRessourceDeNom(genre, nom.C) : ExisteRessourceDeNom(G::Classe, nom.C);
  if (existe) {
    // `creer` is false so that this search leaves no trace. A zero number means the name exists
    // elsewhere, for instance under another diploma, and the line becomes a creation.
    const TRessourceImportee d = ChercherOuCreerPartieDiplome(e, nom, code, false);
    if (d.Numero) {
      MettreAJourDiplome(e, d, nom, code);
      return;
    }
  }
  CreerDiplome(e, nom, code);
}

// ---- Rooms ----

namespace {

bool MemeUtilisateur(const TypeReferenceUtilisateur& a, const TypeReferenceUtilisateur& b) {
  return LoginCrypteEgal(a.NomProtege(), b.NomProtege());
}

TypeReferenceUtilisateur UtilisateurImportant() {
  TypeReferenceUtilisateur u;
  u.AffecterNomProtege(LireLoginCourant());
  return u;
}

// With `seulementSansSite`, a room already on site 3 stays there when the line names site 5;
// otherwise it moves to 5. `modifie` is only ever raised, so what the caller already recorded is
// kept. The site may be created even if the room then keeps its own.
void AppliquerSite(TExecutionImport& e, uint32_t salle, bool seulementSansSite, bool& modifie) {
  const TLigneImport& l = e.Ligne();
  if (l.Site.empty()) return;
  const uint32_t site = ChercherOuCreerSite(e, l.Site);
  if (!site) return;
  const uint32_t actuel = SiteDeLaSalle(salle);
  if (actuel == site || (seulementSansSite && actuel != 0)) return;
  if (ModifierSiteSalle(salle, site)) modifie = true;
}


void MettreAJourSalle(TExecutionImport& e, uint32_t n, const std::string& code, const std::string& nom) {
  const TLigneImport& l = e.Ligne();
  TypeRessourceXi r{};
  if (!LireRessource(n, r) || !IdentifiantAccorde(e, r.identifiant.Texte())) return;
  bool modifie = TexteDonne(code, r.code) || TexteDonne(nom, r.nom) || TexteDonne(l.Identifiant, r.identifiant) ||
                 DonneNombre(l.Effectif, uint32_t(r.effectifSaisi)) ||
                 DonneNombre(l.NombreSalles, uint32_t(r.salle.nombreSalles));
  // Another owner is taken from an administrator; otherwise only for a
  // room without one, and only the importing user. A line without an owner
  // names the importing user.
  const TypeReferenceUtilisateur courant = UtilisateurImportant();
  const TypeReferenceUtilisateur importe = LoginCrypteEstVide(l.Proprietaire.NomProtege()) ? courant : l.Proprietaire;
  TypeReferenceUtilisateur actuel = r.proprietaire;
  const bool sansProprietaire = LoginCrypteEstVide(actuel.NomProtege());
  // When an administrator imports a line without an owner, `importe` is the administrator, so a
  // room held by someone else changes hands. For another user the same line takes only a room that
  // has no owner.
  const bool prendre = !MemeUtilisateur(importe, actuel) &&
                       (UtilisateurCourantEstAdministrateur() || (sansProprietaire && MemeUtilisateur(importe, courant)));
  if (modifie || prendre) {
    PoserTexte(code, r.code);
    PoserTexte(nom, r.nom);
    PoserTexte(l.Identifiant, r.identifiant);
    if (l.Effectif != 0) r.effectifSaisi = uint32_t(l.Effectif);
    if (l.NombreSalles != 0) r.salle.nombreSalles = uint32_t(l.NombreSalles);
    if (prendre) r.proprietaire = importe;
    modifie = EcrireRessource(n, r);
  }
  if (e.AppliquerFamilles(l.Famille, n, GF_Salles)) modifie = true;
  AppliquerSite(e, n, false, modifie);
  if (PoserLibelleImporte(l, n, true)) modifie = true;
  if (modifie) ++e.Compteurs.SallesModifiees;
}

uint32_t CreerSalleImportee(TExecutionImport& e, const std::string& code, const std::string& nom) {
  const TLigneImport& l = e.Ligne();
  uint32_t n = 0;
  {
    TPositionXi garde(XiRessource);
    n = CreerSalleAffichee(code, nom, uint32_t(l.Effectif));
  }
  if (!n) return 0;
  ++e.Compteurs.SallesCreees;
  TypeRessourceXi r{};
  if (LireRessource(n, r)) {
    PoserTexte(l.Identifiant, r.identifiant);
    if (l.Effectif != 0) r.effectifSaisi = uint32_t(l.Effectif);
    // A line that gives no number of rooms makes a single room, so the new record does not stay at
    // zero.
    r.salle.nombreSalles = l.NombreSalles != 0 ? uint32_t(l.NombreSalles) : 1u;
    r.proprietaire = l.Proprietaire;
    if (LoginCrypteEstVide(r.proprietaire.NomProtege())) r.proprietaire = UtilisateurImportant();
    EcrireRessource(n, r);
  }
  e.AppliquerFamilles(l.Famille, n, GF_Salles);
  // The result is dropped on purpose: a new room is already counted as created and must not be
  // counted as modified too.
  bool change = false;
  AppliquerSite(e, n, true, change);
  PoserLibelleImporte(l, n, true);
  return n;
}

}  // namespace

void FinDeLigneSalle(TExecutionImport& e) {
  if (!LigneNommeeAImporter(e, EcrImportNomRessourceIdentVide)) return;
  const TLigneImport& l = e.Ligne();
  const TCrochets nom = DecouperCrochets(l.Nom), code = DecouperCrochets(l.Code);
  const std::string nomSalle = nom.crochets > 0 ? nom.C : l.Nom;
  const std::string codeSalle = code.crochets > 0 ? code.C : l.Code;
  uint32_t n = 0;
  switch (ResoudreRessource(G::Salle, codeSalle, nomSalle, l.Identifiant, n)) {
    case TIssueRessource::Ignoree: e.IgnorerLigne(); return;
    case TIssueRessource::MiseAJour: {
      // MettreAJourSalle returns nothing, so a change in the ignored-lines counter is the sign
      // that it refused the line. The room is then not linked to the group the line names.
      const int32_t ignorees = e.Compteurs.LignesIgnorees;
      MettreAJourSalle(e, n, codeSalle, nomSalle);
      if (e.Compteurs.LignesIgnorees != ignorees) return;
      break;
    }
    case TIssueRessource::Creation: n = CreerSalleImportee(e, codeSalle, nomSalle); break;
  }
  if (n) LierGroupeDeSalles(e, n, nom, code, l.Effectif);
}

// ---- Room groups ----

void LierGroupeDeSalles(TExecutionImport& e, uint32_t salle, const TCrochets& nom, const TCrochets& code,
                        int32_t capacite) {
  // The element A names the group and C the room; a name without brackets belongs to no group.
  if (nom.crochets == 0 || nom.A.empty()) return;
  const std::string codeGroupe = code.crochets > 0 ? code.A : std::string();
  uint32_t groupe = RessourceExacte(G::Salle, codeGroupe, nom.A);
  if (!groupe) {
    {
      TPositionXi garde(XiRessource);
      groupe = CreerSalleAffichee(codeGroupe, nom.A, 0);
    }
    if (!groupe) return;
    ++e.Compteurs.SallesCreees;
    LierRessources(groupe, salle);
    return;
  }
  // An existing link ends the work, so the group's figures are revised only when a room joins it.
  if (ExisteRelationEntreRessources(groupe, salle) || !LierRessources(groupe, salle)) return;
  TypeRessourceXi r{};
  if (!LireRessource(groupe, r)) return;
  TCardinalDynArray salles;
  // The rooms are counted after the link is made, so that the newcomer is included: a group
  // recorded with 2 rooms that now has 3 linked is rewritten with 3.
  const uint32_t liees = SallesDuGroupeDeSalles(groupe, salles);
  if (liees != uint32_t(r.salle.nombreSalles) || (capacite != 0 && uint32_t(capacite) < uint32_t(r.effectifSaisi))) {
    r.salle.nombreSalles = liees;
    if (capacite != 0) r.effectifSaisi = uint32_t(capacite);
    EcrireRessource(groupe, r);
  }
}

// ---- Report ----

std::vector<int32_t> NombresRapportGroupes(const TCompteursImport& c) {
  // The list is flat and read in threes: a counter, then the two numbers that go with it. Adding
  // or moving an entry must keep each three together. The pair depends on the report as well as
  // the counter: ClassesCreees goes with 21 and 22 here but with 11 and 12 for diplomas.
  return {c.GroupesCrees, 9,  10, c.GroupesModifies, 62, 63, c.LiensComposantesCrees, 68, 69,
          c.ClassesCreees, 21, 22, c.TDsCrees,       25, 26, c.OptionsCreees,         23, 24};
}

// One line can raise several of these counters: a TD of an unknown diploma adds to both
// ClassesCreees and TDsCrees once both are created.
std::vector<int32_t> NombresRapportDiplomes(const TCompteursImport& c) {
  return {c.ClassesCreees, 11, 12, c.DiplomesModifies, 53, 54, c.TDsCrees, 25, 26, c.OptionsCreees, 23, 24,
          c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}

// SallesCreees includes the room groups created by LierGroupeDeSalles, so a line with a new room
// in a new group adds 2.
std::vector<int32_t> NombresRapportSalles(const TCompteursImport& c) {
  return {c.SallesCreees, 13, 14, c.SallesModifiees, 55, 56, c.SitesCrees, 66, 67,
          c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}

}  // namespace vt
