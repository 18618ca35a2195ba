#pragma once
// The business identity: readers of the active outlet and the invoice layout.
#include <QString>

namespace core {

QString getNamaUsaha();
// "compname", "compslogan", "compaddress", "compphone", "compcity", "compother".
QString getCompanyInfo(const QString &key);
QString getSelectNota();
QString getFlagLogo();
QString getPathLogo();
// The active outlet's login logo ("logologinform") or wallpaper
// ("logowallpaper") when its switch is on; empty otherwise.
QString activeOutletPicture(const QString &kind);
// Id of the active outlet; 0 when none.
int activeOutletId();

}  // namespace core
