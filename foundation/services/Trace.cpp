/*
 * Builds each trace line as one string, writes it to the tracer's stream, hands it to OnLigne and
 * then returns it, so all three carry the same text. Blocks and properties end in Ligne, which
 * does all the numbering, stamping and indenting.
 */
#include "foundation/services/Trace.h"

#include <ctime>

namespace vt {

namespace {

std::string Horodatage(const char* motif) {
  std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  char tampon[32];
  std::strftime(tampon, sizeof tampon, motif, &local);
  return tampon;
}

TStream* OuvrirFlux(const std::string& nomFichier) {
  if (nomFichier.empty()) return new TMemoryStream();
  try {
    // fmCreate empties an existing trace: an old, longer trace must not leave
    // its tail after the new lines.
    return new TFileStream(nomFichier, fmCreate);
  } catch (const Exception&) {
    return new TMemoryStream();
  }
}

}  // namespace

// ---- TCustomTraceur -------------------------------------------------------------

TCustomTraceur::TCustomTraceur(const std::string& nomFichier) : flux_(OuvrirFlux(nomFichier)) {}

// The tracer owns its stream, whether OuvrirFlux gave a file or memory.
TCustomTraceur::~TCustomTraceur() { Detruire(flux_); }

std::string TCustomTraceur::Ligne(std::string_view texte) {
  // Leaving before the increment keeps Compteur unchanged for lines that are not written.
  if (!Actif || texte.empty()) return {};
  ++Compteur;
  std::string ligne;
  if (Numeroter) ligne += Format("[ %5d ] ", {Compteur});
  if (Horodater) ligne += Horodatage("%d/%m/%y %H:%M:%S") + " | ";
  if (niveau_ > 0) {
    const std::string indentation(size_t(niveau_) * size_t(TailleIndentation > 0 ? TailleIndentation : 0), ' ');
    ligne += indentation;
    size_t debut = 0;
    // Each line inside the text is indented, but only the first carries the number and stamp. At
    // level 2 with an indentation of 2, "a\r\nb" becomes "    a\r\n    b\r\n".
    for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string_view::npos; debut = fin + 2) {
      ligne.append(texte.substr(debut, fin + 2 - debut));
      ligne += indentation;
    }
    ligne.append(texte.substr(debut));
  } else {
    ligne.append(texte);
  }
  ligne += "\r\n";
  flux_->Write(ligne.data(), int64_t(ligne.size()));
  if (OnLigne) OnLigne(*this, ligne);
  return ligne;
}

std::string TCustomTraceur::LigneFmt(std::string_view motif, std::initializer_list<TArgFormat> arguments) {
  return Ligne(Format(motif, arguments));
}

std::string TCustomTraceur::OuvrirBloc(std::string_view, std::string_view valeur) { return Ligne(valeur); }

std::string TCustomTraceur::FermerBloc(std::string_view) { return {}; }

std::string TCustomTraceur::Propriete(std::string_view nom, std::string_view valeur) {
  std::string texte(nom);
  texte += " = ";
  texte += valeur;
  return Ligne(texte);
}

// ---- TTraceurTexte ----------------------------------------------------------------

std::string TTraceurTexte::OuvrirBloc(std::string_view nom, std::string_view valeur) {
  // The heading is written before the level rises, so it stays at the outer level. Under
  // TracerBloc, which adds a level too, the body sits two levels deeper.
  std::string texte = TCustomTraceur::OuvrirBloc(nom, valeur);
  SetNiveau(Niveau() + 1);
  return texte;
}

std::string TTraceurTexte::FermerBloc(std::string_view nom) {
  // SetNiveau stops at 0, so a close without an open leaves the level at 0.
  SetNiveau(Niveau() - 1);
  return TCustomTraceur::FermerBloc(nom);
}

// ---- TTraceurParDefaut ------------------------------------------------------------

namespace {
TCustomTraceur* traceurParDefaut = nullptr;
}

TCustomTraceur& TTraceurParDefaut::Traceur() {
  if (!traceurParDefaut) {
    traceurParDefaut = Nouveau<TCustomTraceur>();
    TClasseNonInstanciable::EnregistrerFinalisation(ReferenceClasse());
  }
  return *traceurParDefaut;
}

void TTraceurParDefaut::Finaliser() { FreeAndNil(traceurParDefaut); }

// ---- Class blocks -------------------------------------------------------------------

std::string TracerClasse(ITracable& objet, std::string_view nomClasse, uint8_t detail, TCustomTraceur* traceur) {
  if (!objet.GetTraceActive()) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  return TracerBloc(t, "classe", nomClasse, [&](TCustomTraceur& tr) {
    // A statement of its own makes the properties reach the stream before the parameters; as
    // operands of one +, the two calls would have no fixed order.
    std::string texte = objet.TracerProprietes(&tr);
    return texte + objet.TracerParametres(detail, &tr);
  });
}

}  // namespace vt
