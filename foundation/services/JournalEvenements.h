#pragma once
// The event journal: notable events of the running program (write failures
// of the base, saves, archiving) appended to "Journal.log", an HTML page that
// a web browser opens to list, sort and filter them. Each event is one script
// line calling the page's AjouterEvenement with seven quoted texts.
//
// Events belong to declared categories, each with a level: an event is
// written when its category's level reaches the event's. The file is moved to
// a backup when it grows past a size, and the oldest backups go. A journal
// never fails its caller: a failure loses the event, silently.

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(I_JournalEvenements_RS_PrioriteInfo, "Informations")
VT_TEXTE(I_JournalEvenements_RS_PrioriteErreur, "Anomalie")

struct IJournalEvenements : IInterface {
  VT_INTERFACE(IJournalEvenements, "{BE4C30A3-9420-45EA-9283-8518D5A630CE}")
  virtual void Ecrire(const std::string& categorie, const std::string& priorite, const std::string& description,
                      const std::string& detail, uint32_t niveau) = 0;
};

class TCategorie : public TObject {
  VT_CLASSE(TCategorie, TObject)
 public:
  TCategorie(std::string nom, std::string libelle, uint32_t niveau, int32_t valeur, bool drapeau, std::string texte)
      : Nom(std::move(nom)), Libelle(std::move(libelle)), Texte(std::move(texte)), Drapeau(drapeau),
        Niveau(niveau), Valeur(valeur) {}
  std::string Nom;
  std::string Libelle;  // written in each event line
  std::string Texte;
  bool Drapeau;
  uint32_t Niveau;  // events up to this level are written
  int32_t Valeur;
};

class TJournalEvenements : public TObjetInterfacable, public IJournalEvenements {
  VT_CLASSE(TJournalEvenements, TObjetInterfacable)
  VT_INTERFACES(IJournalEvenements)
 public:
  // The folder is `repertoire`, or the user's data folder of the program when
  // empty, joined with `sousRepertoire` ("JournalEvenements" when empty).
  explicit TJournalEvenements(std::string_view repertoire = {}, std::string_view sousRepertoire = {},
                              std::string_view nomFichier = {});
  ~TJournalEvenements() override;

  void AjouterCategorie(const std::string& nom, const std::string& libelle, uint32_t niveau, int32_t valeur,
                        bool drapeau, const std::string& texte);
  const TCategorie* Categorie(const std::string& nom) const;

  void Ecrire(const std::string& categorie, const std::string& priorite, const std::string& description,
              const std::string& detail, uint32_t niveau) override;

  const std::string& Repertoire() const noexcept { return repertoire_; }
  // The full path of the journal file.
  std::string CheminFichier() const;
  int64_t TailleMaximale() const noexcept { return tailleMaximale_; }
  void DefinirTailleMaximale(int64_t taille) noexcept { tailleMaximale_ = taille; }
  int32_t NombreSauvegardes() const noexcept { return nombreSauvegardes_; }
  void DefinirNombreSauvegardes(int32_t nombre) noexcept { nombreSauvegardes_ = nombre; }

  // The fixed HTML page that heads every journal file (UTF-8).
  static std::string_view EnTete();
  // The text of one argument of an event line, made safe for a quoted
  // script string inside the page (UTF-8).
  static std::string Echapper(std::string_view texte);

 private:
  struct Instant;
  void EcrireEvenement(const std::string& chemin, const std::string& libelle, const std::string& priorite,
                       const std::string& description, const std::string& detail, const Instant& instant);
  void Pivoter(const std::string& chemin, const Instant& instant);
  void SupprimerSauvegardeAncienne();
  bool Ajouter(const std::string& chemin, const std::string& texte);
  void Fermer();

  struct DetruireObjet {
    void operator()(TObject* o) const noexcept { Detruire(o); }
  };

  std::string repertoire_;
  std::string nomFichier_ = "Journal";
  std::string extension_ = ".log";
  std::string prefixeSauvegarde_ = "Backup";
  std::string repertoireTemporaire_;  // kept for the shell; the journal does not use it
  int64_t tailleMaximale_ = 1000000;
  int32_t nombreSauvegardes_ = 10;
  std::map<std::string, std::unique_ptr<TCategorie, DetruireObjet>> categories_;
  std::FILE* flux_ = nullptr;
};

// The journal shared by the whole program, created at first use.
class TSingletonJournalEvenements : public TClasseFinalisable {
  VT_CLASSE(TSingletonJournalEvenements, TClasseFinalisable)
 public:
  static TJournalEvenements* JournalEvenements();
  static void AjouterCategorie(const std::string& nom, const std::string& libelle, uint32_t niveau, int32_t valeur,
                               bool drapeau, const std::string& texte);
  // Writes on the shared journal when it exists; never creates it.
  static void EcrireJournal(const std::string& categorie, const std::string& priorite,
                            const std::string& description, const std::string& detail, uint32_t niveau);
  static void Finaliser();
};

// The application's feature settings, held by the application object for
// its whole life. Nothing in the single-user edition turns reservation
// requests on; the main window shows their tab only when they are.
class TFonctionnaliteVT : public TObject {
  VT_CLASSE(TFonctionnaliteVT, TObject)
 public:
  bool DemandesReservation = false;
};

}  // namespace vt
