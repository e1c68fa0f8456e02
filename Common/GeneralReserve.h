/*
 * Holds loose values in memory behind plain setters and getters, and passes save paths through to
 * disk by key. Code reaches the shared object through GetInstance(); the constructor fills the
 * starting values through InitData. The loose values live only as long as the object, while a
 * recorded path stays in the file. Creation in GetInstance() is guarded by a lock but the setters
 * and getters are not, so threads that share a value need their own locking.
 */
#pragma once
#include <QObject>
#include <QString>

// Process-wide store of general values, and of save paths by key in "SavePath.json" in the
// program folder. The file's other contents are kept when a path is recorded.
class CGeneralReserve : public QObject
{
    Q_OBJECT
public:
    static CGeneralReserve *GetInstance();

    // Public, but an object made here directly is not the one GetInstance() returns.
    explicit CGeneralReserve(QObject *parent);
    ~CGeneralReserve() override;

    void SetReserveText1(const QString &strValue) { m_strReserveText1 = strValue; }
    // Returns a reference to the member, so it shows later changes and must not outlive this
    // object; copy the string to keep a value.
    const QString &GetReserveText1() const { return m_strReserveText1; }
    void SetReserveText2(const QString &strValue) { m_strReserveText2 = strValue; }
    const QString &GetReserveText2() const { return m_strReserveText2; }
    void SetReserveText3(const QString &strValue) { m_strReserveText3 = strValue; }
    const QString &GetReserveText3() const { return m_strReserveText3; }
    void SetReserveText4(const QString &strValue) { m_strReserveText4 = strValue; }
    const QString &GetReserveText4() const { return m_strReserveText4; }
    void SetReserveText5(const QString &strValue) { m_strReserveText5 = strValue; }
    const QString &GetReserveText5() const { return m_strReserveText5; }
    // Has no setter: InitData alone sets the path that both save-path methods open.
    const QString &GetSavePathFile() const { return m_strSavePathFile; }
    void SetReserveText6(const QString &strValue) { m_strReserveText6 = strValue; }
    const QString &GetReserveText6() const { return m_strReserveText6; }
    void SetReserveText7(const QString &strValue) { m_strReserveText7 = strValue; }
    const QString &GetReserveText7() const { return m_strReserveText7; }
    void SetReserveText8(const QString &strValue) { m_strReserveText8 = strValue; }
    const QString &GetReserveText8() const { return m_strReserveText8; }
    void SetReserveText9(const QString &strValue) { m_strReserveText9 = strValue; }
    const QString &GetReserveText9() const { return m_strReserveText9; }

    void SetReserveInt(const int &nValue) { m_nReserveInt = nValue; }
    const int &GetReserveInt() const { return m_nReserveInt; }
    void SetReserveValue1(qint64 llValue) { m_llReserveValue1 = llValue; }
    qint64 GetReserveValue1() const { return m_llReserveValue1; }
    void SetReserveValue2(qint64 llValue) { m_llReserveValue2 = llValue; }
    qint64 GetReserveValue2() const { return m_llReserveValue2; }
    void SetReserveValue3(qint64 llValue) { m_llReserveValue3 = llValue; }
    qint64 GetReserveValue3() const { return m_llReserveValue3; }
    void SetReserveFlag(const bool &bValue) { m_bReserveFlag = bValue; }
    const bool &GetReserveFlag() const { return m_bReserveFlag; }

    // Records `path` under `key`. False, and the file untouched, when an existing file cannot be
    // read or is not a JSON object: writing would throw its content away.
    bool SetSavePath(const QString &key, const QString &path);
    // Null string when the file, the member or the key is missing, or when the JSON does not
    // parse.
    QString GetSavePath(const QString &key);

private:
    // Called from the constructor; it also creates the firmware folder in the home directory when
    // that is absent.
    void InitData();

    QString m_strReserveText1;
    QString m_strReserveText2;
    // Texts 3 and 5 to 9 start as null strings; InitData fills 1, 2 and 4.
    QString m_strReserveText3;
    QString m_strReserveText4;
    QString m_strReserveText5;
    QString m_strSavePathFile;
    QString m_strReserveText6;
    QString m_strReserveText7;
    QString m_strReserveText8;
    QString m_strReserveText9;
    int m_nReserveInt;
    qint64 m_llReserveValue1;
    qint64 m_llReserveValue2;
    qint64 m_llReserveValue3;
    bool m_bReserveFlag;
};
