/*
 * Applies each line's statutory figures to a teacher who already exists, matched by name and first
 * name. LierImportBAStatutaire hooks the reader: the start of a line empties the shared record
 * LigneBAStatutaireImport, and the end of the line checks it and hands it to Importer. Importer
 * compares the given values with the stored ones and, if one differs, fills in the figures left
 * out and saves. Since the line's values live in that one shared record, the reset has to come
 * before the columns are read.
 */
#include "exchange/import/rules/ImportBAStatutaire.h"

#include <memory>

#include "data/civilites/SupCivilite.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/xi/Xi.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "exchange/catalogue/ColonnesCalendriersStatutaire.h"
#include "exchange/files/FichierImportExport.h"
#include "foundation/text/LoginCrypte.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The civility whose text is that one, case ignored; 0 when none.
uint32_t CiviliteDeTexte(const std::string& texte) {
  if (!XiCivilite) return 0;
  TPositionXi position(XiCivilite);
  // Ranks run from 1 to the table's count inclusive, in the order of the name index.
  for (uint32_t rang = 1, n = XiNombre(XiCivilite); rang <= n; ++rang) {
    TypeCiviliteXi c{};
    const uint32_t numero = XiLireRang(XiCivilite, IndexCiviliteNom, rang, &c);
    if (numero && MemeNom(c.Nom.Texte(), texte)) return numero;
  }
  return 0;
}

std::string TexteCivilite(uint32_t civilite) {
  std::string texte;
  if (civilite) NomCivilite(civilite, texte);
  return texte;
}

uint32_t ProfesseurDeNomEtPrenom(const std::string& nom, const std::string& prenom) {
  if (!XiRessource) return 0;
  TPositionXi position(XiRessource);
  // The search leaves the teacher it finds as the table's current record, and the number is read
  // from there.
  return ChercherRessourceParNomPrenom(G::Professeur, nom, prenom) ? XiArticleCourant(XiRessource) : 0;
}

// Without a status or its table the record stays zeroed, so the figures taken from it are 0.
TypeStatutProfesseurXi Statut(uint32_t numero) {
  TypeStatutProfesseurXi s{};
  if (numero && XiStatutProfesseur) XiLireDans(XiStatutProfesseur, numero, &s);
  return s;
}

int32_t MoisParDefaut() {
  const auto& port = PortRessources().NbMoisParDefaut;
  return port ? port() : 12;
}

// The port, when set, works T2 out from the status and T1; otherwise the status's flat T2 is used
// and T1 plays no part.
int32_t T2DuStatut(uint32_t statut, const TypeStatutProfesseurXi& s, int32_t t1) {
  const auto& port = PortRessources().T2DuStatut;
  return port ? port(statut, t1) : int32_t(s.T2Forfait);
}

// Whether a value the line gives differs from the record's.
bool LigneChange(const TLigneBAStatutaireImport& l, const TypeRessourceXi& r, uint32_t statut, bool modeReel) {
  const TypeZoneProfesseur p = r.prof;
  // A negative value means "not given", while 0 is a real figure: 0 against a stored 18 is a
  // change, -1 never is.
  auto donne = [](int32_t v, int32_t actuel) { return v >= 0 && v != actuel; };
  return (!l.Civilite.empty() && !MemeNom(l.Civilite, TexteCivilite(p.civilite))) ||
         (!l.Prenom.empty() && l.Prenom != r.prenom.Texte()) || (!l.Nom.empty() && l.Nom != r.nom.Texte()) ||
         donne(l.Apport, p.quotiteService) || (l.NombreMois > 0 && l.NombreMois != p.nombreMoisDeTravail) ||
         donne(l.ApportMensuel, p.quotiteMensuelle) ||
         (!l.Mode.empty() && modeReel != (p.modeCalculHS == TypeModeCalculHS::CalculReel)) ||
         donne(l.T1, p.quotiteT1) || (!l.Statut.empty() && statut != p.statut) || donne(l.T3, p.quotiteT3) ||
         donne(l.MaxHebdo, p.quotiteT1MaxHebdo) || donne(l.MaxCycle, p.quotiteT1MaxCycle);
}

}  // namespace

void TImportBAStatutaire::Reinitialiser() { LigneBAStatutaireImport() = {}; }

bool TImportBAStatutaire::Importer(int32_t& modifies) {
  const TLigneBAStatutaireImport& l = LigneBAStatutaireImport();
  const uint32_t n = ProfesseurDeNomEtPrenom(l.Nom, l.Prenom);
  TypeRessourceXi r{};
  if (!n || !TRessource::Lire(n, r)) return false;
  const uint32_t statut = l.Statut.empty() ? NumeroStatutParDefaut() : NumeroStatutDeNom(l.Statut);
  const TypeStatutProfesseurXi s = Statut(statut);
  const bool modeReel = MemeNom(l.Mode, EcrRessoT3reel.Texte());
  // An unchanged line is a success that adds nothing to `modifies`, so the caller does not count
  // it as ignored.
  if (!LigneChange(l, r, statut, modeReel)) return true;

  if (!l.Prenom.empty()) r.prenom.Definir(std::string(PremiersCaracteres(l.Prenom, 30)));
  if (!l.Nom.empty()) r.nom.Definir(std::string(PremiersCaracteres(l.Nom, 30)));
  TypeZoneProfesseur p = r.prof;
  if (!l.Civilite.empty()) p.civilite = CiviliteDeTexte(l.Civilite);
  // Any given text other than the real-calculation label selects AvecT3Min.
  if (!l.Mode.empty()) p.modeCalculHS = modeReel ? TypeModeCalculHS::CalculReel : TypeModeCalculHS::AvecT3Min;
  p.statut = statut;
  p.quotiteService = l.Apport >= 0 ? l.Apport : int32_t(s.Quotite);
  p.nombreMoisDeTravail = l.NombreMois > 0 ? l.NombreMois : MoisParDefaut();
  if (l.ApportMensuel >= 0) p.quotiteMensuelle = l.ApportMensuel;
  p.quotiteT1 = l.T1 >= 0 ? l.T1 : int32_t(s.T1);
  // T1 is settled first because T2 may depend on it, and a missing T3 is what both leave of the
  // service: 100 with T1 60 and T2 10 gives 30.
  p.quotiteT2 = T2DuStatut(statut, s, p.quotiteT1);
  p.quotiteT3 = l.T3 >= 0 ? l.T3 : p.quotiteService - p.quotiteT1 - p.quotiteT2;
  p.quotiteT1MaxHebdo = l.MaxHebdo >= 0 ? l.MaxHebdo : int32_t(s.MaxT1ParSemaine);
  p.quotiteT1MaxCycle = l.MaxCycle >= 0 ? l.MaxCycle : int32_t(s.MaxT1ParCycle);
  r.prof = p;
  if (!ModifierRessource(n, &r)) return false;
  ++modifies;
  return true;
}

namespace {

void FinDeLigneBAStatutaire(TExecutionImport& e, TImportBAStatutaire& importeur) {
  if (LigneBAStatutaireImport().Nom.empty()) {
    e.RefuserLigne(EcrImportNomRessourceIdentVide);
    return;
  }
  // A preview stops here, after the name check but before anything is written.
  if (e.Apercu()) return;
  if (!importeur.Importer(e.Compteurs.ProfesseursModifies)) e.IgnorerLigne();
}

}  // namespace

void LierImportBAStatutaire(TExecutionImport& e, TKvdFichierImport& lecteur) {
  // Both callbacks share ownership of the importer, which outlives this function through them; `e`
  // is held by reference and must outlive the reader's run.
  auto importeur = std::make_shared<TImportBAStatutaire>();
  AjouterApres(lecteur.SurDebutDeLigne,
               [importeur](TKvdFichierImportExport&, const std::string&) { importeur->Reinitialiser(); });
  lecteur.SurFinDeLigne = [&e, importeur](TKvdFichierImportExport&, const std::string&) {
    FinDeLigneBAStatutaire(e, *importeur);
  };
}

std::vector<int32_t> NombresRapportBAStatutaire(const TCompteursImport& c) {
  // The first count is a constant 0 because Importer only updates teachers it finds.
  return {0, 74, 74, c.ProfesseursModifies, 51, 52};
}

}  // namespace vt
