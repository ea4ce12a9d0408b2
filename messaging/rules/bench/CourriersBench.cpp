// 1,000 mails, each with a 100 KB inline PNG and a 200 KB attachment, built
// whole (parts, base64, headers, the text handed to the client) against the
// base64 of the same bytes alone, in the same run. Run by hand.

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "messaging/rules/ClientSmtp.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "messaging/rules/Mime.h"

int main() {
  using namespace vt;
  using Horloge = std::chrono::steady_clock;
  constexpr int Nombre = 1000;
  std::mt19937 alea(7);
  std::string image(100 * 1024, '\0'), annexe(200 * 1024, '\0');
  for (char& c : image) c = char(alea());
  for (char& c : annexe) c = char(alea());

  size_t taille = 0;
  const auto t0 = Horloge::now();
  for (int i = 0; i < Nombre; ++i) {
    taille += EncoderBase64(image).size();
    taille += EncoderBase64(annexe).size();
  }
  const auto t1 = Horloge::now();
  TClientSmtp client;
  client.FromName = "\"Scolarité\" <scolarite@college.fr>";
  for (int i = 0; i < Nombre; ++i) {
    TCourrierImagesHtml courrier("NouvelleSection" + std::to_string(i));
    courrier.Sujet = "Emploi du temps de la semaine";
    courrier.Identifiant = std::to_string(i) + ".VELTARO@hote";
    courrier.Destinataires(DEST_A).push_back(FormaterAdresse("Durand", "Élise", "elise@college.fr"));
    courrier.CorpsHtml = "<p>Bonjour,</p>";
    courrier.AjouterImage(image, "image/png", true, "Semaine 12", "Emploi du temps", "grille.png");
    courrier.AjouterPieceJointe(&annexe, "annexe.pdf");
    courrier.Finaliser();
    courrier.Preparer(client);
    taille += client.MailMessage.size();
  }
  const auto t2 = Horloge::now();
  const double base64 = std::chrono::duration<double>(t1 - t0).count();
  const double courriers = std::chrono::duration<double>(t2 - t1).count();
  std::printf("base64 alone: %.3f s\nmails built:  %.3f s\nratio:        %.2f (good within 2)\n(%zu bytes)\n",
              base64, courriers, courriers / base64, taille);
  return 0;
}
