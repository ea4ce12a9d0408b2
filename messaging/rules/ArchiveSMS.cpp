/*
 * Turns the stored SMS of one kind of recipient and one period into rows, and works out which of
 * them are shown and in what order. Charger builds a single vector holding both group rows and SMS
 * rows in tree order. DefinirNiveau and Basculer then only set flags on those rows, and DefinirTri
 * only fills their sort keys. Each of these ends in Afficher, which rebuilds the list of indexes
 * that the 1-based positions of Ligne, Basculer and LireSelection go through. The selection holds
 * SMS numbers rather than positions, so it does not depend on the display order.
 */
#include "messaging/rules/ArchiveSMS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "data/eleves/SupEleve.h"
#include "data/textes/TextesRessources.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Format.h"
#include "messaging/rules/EnvoiSMS.h"

namespace vt {

namespace {
// Indexed by column kind minus CAS_Date, so the order here must follow the enumeration.
constexpr const char* IdentifiantsColonnes[] = {"ColArcSMSDate",     "ColArcSMSClasse", "ColArcSMSDestinataire",
                                                "ColArcSMSModele",   "ColArcSMSTelephone", "ColArcSMSEtat",
                                                "ColArcSMSNombre",   "ColArcSMSCout"};
}  // namespace

std::string IdentifiantColonneArchiveSMS(int32_t colonne) {
  return IdentifiantsColonnes[colonne >= CAS_Date && colonne <= CAS_Cout ? colonne - CAS_Date : 0];
}

int32_t ColonneArchiveSMSDepuisIdentifiant(const std::string& identifiant) {
  for (int32_t c = CAS_Date; c <= CAS_Cout; ++c)
    if (identifiant == IdentifiantsColonnes[c - CAS_Date]) return c;
  return CAS_Date;
}

inline const TChaineRessource ArchiveSMS_ConfirmezUne{"EcrListeArchiveCourrierConfirmezSuppressionArchive",
                                                      "Confirmez-vous la suppression de cet élément de l'archive ?"};
inline const TChaineRessource ArchiveSMS_ConfirmezPlusieurs{
    "EcrListeArchiveCourrierConfirmationMultiSuppression",
    "Confirmez-vous la suppression des courriers sélectionnés ?"};
inline const TChaineRessource ArchiveSMS_SuppressionEnCours{"SupConstSuppressionEnCours", "Suppression en cours..."};

namespace {

int32_t MoisDe(TDateTime date) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  // A continuous month count, so that months compare across years: December 2023 gives 24287 and
  // January 2024 gives 24288.
  return a * 12 + (m - 1);
}

TDateTime PremierDuMois(TDateTime date) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  return EncoderDate(a, m, 1);
}

// The tree's order: month, genre, class, recipient, recipient number,
// model, date, level.
bool AvantDansArbre(const TLigneArchiveSMS& a, const TLigneArchiveSMS& b) {
  if (a.Mois() != b.Mois()) return a.Mois() < b.Mois();
  if (a.Genre != b.Genre) return a.Genre < b.Genre;
  if (int8_t c = ComparerTexteSansCasse(a.Classe, b.Classe)) return c < 0;
  if (int8_t c = ComparerTexteSansCasse(a.Destinataire, b.Destinataire)) return c < 0;
  // Separates recipients with the same name: without it their SMS would mix by model and date, and
  // Charger would open several groups for one person.
  if (a.NumeroDestinataire != b.NumeroDestinataire) return a.NumeroDestinataire < b.NumeroDestinataire;
  if (int8_t c = ComparerTexteSansCasse(a.Modele, b.Modele)) return c < 0;
  if (a.Date != b.Date) return a.Date < b.Date;
  // Decides last, when a group and its first subgroup tie on everything else: the outer level
  // comes first.
  return a.Niveau < b.Niveau;
}

// The flat order: sort number, sort text, date, genre, class, recipient, model.
bool AvantAPlat(const TLigneArchiveSMS& a, const TLigneArchiveSMS& b) {
  // DefinirTri fills either the number or the text and leaves the other at zero or empty, so only
  // one of these first two keys decides.
  if (a.TriNombre != b.TriNombre) return a.TriNombre < b.TriNombre;
  if (int8_t c = ComparerTexteSansCasse(a.TriTexte, b.TriTexte)) return c < 0;
  if (a.Date != b.Date) return a.Date < b.Date;
  if (a.Genre != b.Genre) return a.Genre < b.Genre;
  if (int8_t c = ComparerTexteSansCasse(a.Classe, b.Classe)) return c < 0;
  if (int8_t c = ComparerTexteSansCasse(a.Destinataire, b.Destinataire)) return c < 0;
  return ComparerTexteSansCasse(a.Modele, b.Modele) < 0;
}

std::string MoisEnTexte(TDateTime date) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  return TMethodesCalendrier::NomDuMois(m, true, false) + " " + std::to_string(a);
}

}  // namespace

int32_t TLigneArchiveSMS::Mois() const { return MoisDe(Date); }

void TInfosAffichageSMSEnvoyes::Charger(int32_t genre, TDateTime debut, TDateTime fin,
                                        const TClassesEleveSMS& classes) {
  genre_ = genre;
  debut_ = debut;
  fin_ = fin;
  total_ = 0;
  lignes_.clear();
  // Exclusive bound at the midnight after the end date: an end of 45000.6 gives 45001, which keeps
  // an SMS at 45000.99 and drops one at 45001.0.
  const TDateTime limite = std::floor(fin) + 1;
  std::vector<TLigneArchiveSMS> sms;
  for (uint32_t n : TSMSEnvoye::NumerosDuGenre(genre)) {
    TypeSMSXi s{};
    if (!TSMSEnvoye::Lire(n, s)) continue;
    const TDateTime date = s.DateEnvoi;
    if (date < std::floor(debut) || date >= limite) continue;
    TLigneArchiveSMS l;
    l.Niveau = 4;
    l.Date = date;
    l.Genre = genre;
    l.NumeroDestinataire = s.Destinataire;
    l.NumeroSMS = n;
    l.Nombre = 1;
    if (genre == 1) {
      // The callback may be absent, as it is by default; the class then stays empty and the SMS
      // fall into a class group without a name.
      l.Classe = classes && l.NumeroDestinataire ? classes(l.NumeroDestinataire) : std::string();
      l.Destinataire = l.NumeroDestinataire ? NomPrenomEleve(l.NumeroDestinataire) : std::string();
    } else if (l.NumeroDestinataire) {
      l.Destinataire = NomCompletProfesseur(l.NumeroDestinataire, true, true);
    }
    l.Etat = LibelleEtatSMS(s.CodeStatut, s.Erreur.Texte());
    const uint32_t modele = s.SMSType;
    l.Modele = modele ? TSMSType::Libelle(modele) : s.Texte.Texte();
    // A model whose label is empty falls back to the SMS's own text, as an SMS without a model
    // does.
    if (l.Modele.empty()) l.Modele = s.Texte.Texte();
    l.Telephone = s.Telephone.Texte();
    l.Cout = s.Cout;
    total_ += l.Cout;
    sms.push_back(std::move(l));
  }
  // The grouping below is a single pass that only looks for changes between rows, so the SMS must
  // already be in tree order.
  std::sort(sms.begin(), sms.end(), AvantDansArbre);

  // The groups: a new month opens all three levels, a new class the last
  // two, a new recipient the last one. Teachers have no class level.
  const bool avecClasses = genre != 0;
  // Indexed by level: slots 1 to 3 hold the group being totalled at that level, and slot 0 stays
  // unused.
  struct Groupe {
    bool ouvert = false;
    TLigneArchiveSMS ligne;
  } groupes[4];
  auto fermer = [&](int32_t niveau) {
    if (groupes[niveau].ouvert) lignes_.push_back(groupes[niveau].ligne);
    groupes[niveau].ouvert = false;
  };
  // Copies only what the whole group shares. The fields left empty, and a date on the first of the
  // month, make the group sort ahead of its SMS.
  auto ouvrir = [&](int32_t niveau, const TLigneArchiveSMS& s) {
    TLigneArchiveSMS g;
    g.Niveau = niveau;
    g.Date = PremierDuMois(s.Date);
    if (niveau >= 2) {
      g.Classe = s.Classe;
      g.Genre = s.Genre;
    }
    if (niveau == 3) {
      g.Destinataire = s.Destinataire;
      g.NumeroDestinataire = s.NumeroDestinataire;
    }
    g.Nombre = 0;
    g.Cout = 0;
    groupes[niveau] = {true, g};
  };
  // The SMS that opened the most recent group. It points into the sorted vector, which must not
  // change during the loop.
  const TLigneArchiveSMS* premier = nullptr;
  for (const TLigneArchiveSMS& s : sms) {
    // The outermost level to reopen; 4 means the SMS belongs to the groups already open.
    int32_t depuis = 4;
    if (!premier || s.Mois() != premier->Mois()) depuis = 1;
    else if (avecClasses && (s.Genre != premier->Genre || ComparerTexteSansCasse(s.Classe, premier->Classe) != 0))
      depuis = 2;
    else if (s.NumeroDestinataire != premier->NumeroDestinataire || s.Genre != premier->Genre)
      depuis = 3;
    // Each SMS counts in every open level. With two SMS to one student, then one in another class
    // the same month, the month reaches 3, while the first class and recipient close at 2 and new
    // ones start at 1.
    for (int32_t niveau = 1; niveau <= 3; ++niveau) {
      if (niveau == 2 && !avecClasses) continue;
      if (niveau >= depuis) {
        fermer(niveau);
        ouvrir(niveau, s);
      }
      groupes[niveau].ligne.Nombre += 1;
      groupes[niveau].ligne.Cout += s.Cout;
    }
    if (depuis < 4) premier = &s;
    lignes_.push_back(s);
  }
  for (int32_t niveau = 1; niveau <= 3; ++niveau) fermer(niveau);
  // Groups were appended when they closed, after their SMS; this sort moves them in front, where
  // Basculer expects them.
  std::stable_sort(lignes_.begin(), lignes_.end(), AvantDansArbre);
  Selection.clear();
  DefinirTri(tri_);
  DefinirNiveau(niveau_);
}

void TInfosAffichageSMSEnvoyes::DefinirNiveau(int32_t niveau) {
  niveau_ = std::clamp(niveau, 0, 4);
  for (auto& l : lignes_) {
    if (niveau_ == 0) {
      l.Affichee = !l.EstGroupe();
      l.Deployee = false;
    } else {
      // At level 2, for instance, months and classes are shown, and only the months are marked as
      // expanded.
      l.Affichee = l.Niveau <= niveau_;
      l.Deployee = l.EstGroupe() && l.Niveau < niveau_;
    }
  }
  Afficher();
}

void TInfosAffichageSMSEnvoyes::DefinirTri(int32_t colonne) {
  if (colonne < CAS_Date || colonne > CAS_Cout) colonne = CAS_Date;
  tri_ = colonne;
  for (auto& l : lignes_) {
    l.TriNombre = 0;
    l.TriTexte.clear();
    switch (colonne) {
      case CAS_Date: l.TriNombre = int64_t(std::floor(l.Date)); break;
      case CAS_Classe: l.TriTexte = l.Classe; break;
      case CAS_Destinataire: l.TriTexte = l.Destinataire; break;
      case CAS_Modele: l.TriTexte = l.Modele; break;
      case CAS_Telephone: l.TriTexte = l.Telephone; break;
      case CAS_Etat: l.TriTexte = l.Etat; break;
      case CAS_Nombre: l.TriNombre = l.Nombre; break;
      // Compares costs in whole thousandths: 0.125 becomes 125, and costs equal at that precision
      // are ordered by date.
      case CAS_Cout: l.TriNombre = int64_t(l.Cout * 1000); break;
    }
  }
  Afficher();
}

void TInfosAffichageSMSEnvoyes::Afficher() {
  affichage_.clear();
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Affichee) affichage_.push_back(i);
  // Only the flat list follows the sort column; the tree keeps its own order whatever the column.
  if (niveau_ == 0)
    std::stable_sort(affichage_.begin(), affichage_.end(),
                     [&](size_t a, size_t b) { return AvantAPlat(lignes_[a], lignes_[b]); });
}

int32_t TInfosAffichageSMSEnvoyes::NombreLignes() const { return int32_t(affichage_.size()); }

const TLigneArchiveSMS* TInfosAffichageSMSEnvoyes::Ligne(int32_t position) const {
  if (position < 1 || position > NombreLignes()) return nullptr;
  // Points into the row vector, so the pointer must not be kept across a call to Charger.
  return &lignes_[affichage_[size_t(position - 1)]];
}

void TInfosAffichageSMSEnvoyes::Basculer(int32_t position) {
  if (niveau_ == 0 || position < 1 || position > NombreLignes()) return;
  const size_t i = affichage_[size_t(position - 1)];
  TLigneArchiveSMS& groupe = lignes_[i];
  if (!groupe.EstGroupe()) return;
  groupe.Deployee = !groupe.Deployee;
  // Without class rows for genre 0, the direct children of a month are the recipients, at level 3.
  const int32_t enfant = groupe.Niveau == 1 && genre_ == 0 ? 3 : groupe.Niveau + 1;
  // A group's descendants are the deeper rows right after it, up to the next row of its own level
  // or above.
  for (size_t j = i + 1; j < lignes_.size() && lignes_[j].Niveau > groupe.Niveau; ++j) {
    TLigneArchiveSMS& l = lignes_[j];
    // Nested groups are folded again, so reopening a group shows its direct children only.
    l.Deployee = false;
    if (groupe.Deployee) {
      l.Affichee = l.Niveau == enfant;
    } else {
      l.Affichee = false;
      // An SMS hidden by folding leaves the selection, so that a later deletion cannot take rows
      // no longer on screen.
      std::erase(Selection, l.NumeroSMS);
    }
  }
  Afficher();
}

std::string TInfosAffichageSMSEnvoyes::LibelleDate(const TLigneArchiveSMS& ligne) {
  if (ligne.Niveau == 1) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(ligne.Date, a, m, j);
    return Format(SupListeArciveSMSCumulMois.Texte(), {TMethodesCalendrier::NomDuMois(m, true, false), a});
  }
  if (ligne.EstGroupe()) return MoisEnTexte(ligne.Date);
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ligne.Date, a, m, j);
  auto s = int64_t(std::llround((ligne.Date - std::floor(ligne.Date)) * 86400.0));
  // Rounding to the second can reach 86400 just before midnight; the cap shows 23:59:59 rather
  // than 24:00:00 on the same day.
  if (s >= 86400) s = 86399;
  char texte[48];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d - %02d:%02d:%02d", j, m, a, int(s / 3600), int(s / 60 % 60),
                int(s % 60));
  return texte;
}

void TInfosAffichageSMSEnvoyes::LireSelection(const std::vector<int32_t>& positions) {
  Selection.clear();
  for (int32_t p : positions)
    if (const TLigneArchiveSMS* l = Ligne(p); l && !l->EstGroupe()) Selection.push_back(l->NumeroSMS);
  std::sort(Selection.begin(), Selection.end());
  // Removing duplicates matters beyond the deletion itself: the size of the selection picks the
  // singular or plural question.
  Selection.erase(std::unique(Selection.begin(), Selection.end()), Selection.end());
}

TIssueSuppressionSMS TInfosAffichageSMSEnvoyes::SupprimerSelection() {
  if (Selection.empty()) return TIssueSuppressionSMS::Abandonnee;
  const std::string question =
      (Selection.size() == 1 ? ArchiveSMS_ConfirmezUne : ArchiveSMS_ConfirmezPlusieurs).Texte();
  if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus, GB_Confirmation) != BD_ReponseOui)
    return TIssueSuppressionSMS::Abandonnee;
  bool ok = false;
  const TCardinalDynArray numeros(Selection.begin(), Selection.end());
  Patienter2(ArchiveSMS_SuppressionEnCours.Texte(), [&] { ok = TSMSEnvoye::SupprimerTableau(numeros); });
  // The selection is kept on failure, so the deletion can be tried again.
  if (!ok) return TIssueSuppressionSMS::Echec;
  // The rows and the total are left as they were; Charger has to run again for the deleted SMS to
  // disappear from the list.
  Selection.clear();
  return TIssueSuppressionSMS::Effectuee;
}

}  // namespace vt
