/*
 * Shows one screen, in two variants, that backs up the accounting data to the default folder, to a
 * folder the user picks or, in one variant, to floppies. The chosen option decides which controls
 * show and what target() returns. copy_now takes that target and the text of the folder box to
 * Backup, which first prepares the folder and then writes the file, and the screen closes. A
 * refused folder or a declined floppy question leaves it open for another try.
 */
#include "inventory/utilities/screens/backup_screens.h"

#include "common/ui/folder_choice.h"
#include "common/ui/pictures.h"
#include "inventory/utilities/rules/backup.h"

namespace {

/// What differs between the two screens.
struct BackupForm {
    Backup::Occasion occasion;
    Look look;
    QString question;
    // Empty leaves out the warning panel.
    QString warning;
    // Empty leaves out the third option, and with it the estimate and the question about the
    // floppy.
    QString floppy_option;
    QString default_label;
    QString chosen_label;
    QString name_title;
    QString copy_caption;
};

// Hides and disables together, so that a control of another option cannot be set off by its
// shortcut either.
void offer(const std::vector<QWidget*>& controls, bool offered) {
    for (QWidget* control : controls) {
        control->setVisible(offered);
        control->setEnabled(offered);
    }
}

class BackupScreen : public Screen {
public:
    BackupScreen(Globals& globals, QWidget* main_window, const BackupForm& form)
        : Screen(globals, main_window, form.look),
          backup_(globals, form.occasion, show_busy_notice),
          options_(new OptionGroup("OPG_BACKUP", option_captions(form))),
          default_label_(label(form.default_label)),
          chosen_label_(label(form.chosen_label)) {
        // A failure is told, but must not bar the only way out of the program.
        guarded(main_window, [this] { backup_.clear_leftovers(); });

        if (!form.warning.isEmpty())
            add_to_body({panel({panel_title(" ADVERTENCIA!!!"), paragraph(form.warning)})});
        add_to_body({subtitle(form.question), options_, target_area(),
                     panel({panel_title(form.name_title), row({"Nombre del Archivo", name_box_}),
                            "Contabilidad  + Nro. de Empresa + periodo + tipo de cierre_ ddmmaa_hhmmss"})});
        add_to_band(
            {stretch,
             new Button("CMDCopy_ahora", {form.copy_caption, "vur_respaldo.bmp"}, [this] { copy_now(); }),
             way_out(later_)});

        // The box shows the name with its extension, while make() is given name_ without it.
        name_box_->setText(name_ + backup_.extension());
        options_->on_change([this] { sw_opcion(); });
        // The handler waits for a change, so this call sets up the controls of the option chosen
        // at the start.
        sw_opcion();
    }

private:
    // The order is binding: target() casts the position of the chosen caption to a BackupTarget,
    // so a caption put in between would shift the targets after it.
    static QStringList option_captions(const BackupForm& form) {
        QStringList captions{"Copiar la Información Contable en la Carpeta por Defecto",
                             "Seleccionar la Carpeta para copiar la Información Contable"};
        if (!form.floppy_option.isEmpty()) captions << form.floppy_option;
        return captions;
    }

    /// Each option shows its own controls here. The room is that of the tallest, so that nothing jumps.
    QWidget* target_area() {
        auto* floppies = row({floppies_label_});
        // Pictures for the largest number are made once, named Img_disk1 upward; show_estimate
        // then shows as many as are needed.
        for (int number = 1; number <= most_floppies; ++number) {
            floppy_pictures_.push_back(picture_label("vur_disquete.bmp", 22));
            floppy_pictures_.back()->setObjectName("Img_disk" + QString::number(number));
            add(floppies, {floppy_pictures_.back()});
        }
        add(floppies, {stretch});
        QWidget* area = block({row({default_label_, default_path_, stretch}),
                               row({browse_, chosen_label_, chosen_box_, stretch}), size_label_, floppies});
        chosen_box_->setMinimumWidth(56 * fontMetrics().averageCharWidth());
        area->setMinimumSize(100 * fontMetrics().averageCharWidth(), 4 * fontMetrics().height());
        return area;
    }

    BackupTarget target() const { return static_cast<BackupTarget>(options_->chosen()); }

    // Starts each option afresh. The picked folder and the last estimate are cleared, so coming
    // back to an option means picking or estimating again, and copy_now cannot pass on a folder
    // picked under another option.
    void sw_opcion() {
        offer({default_label_, default_path_}, target() == BackupTarget::default_folder);
        offer({browse_}, target() == BackupTarget::chosen_folder);
        show_chosen({});
        show_estimate({});
        // Comes last, because show_estimate({}) above would wipe the figures.
        if (target() == BackupTarget::floppy) estimate();
    }

    void browse() {
        show_chosen(choose_folder(
            this,
            {.caption = "COPIA DE RESPALDO (BACKUP)",
             .prompt =
                 "Seleccione la Carpeta para la Copia de Respaldo de la Información del Módulo CONTABLE del Programa \"TOL-VUR\"",
             .start = backup_.default_folder(),
             .drive = globals.drive}));
    }

    // The box is also where copy_now reads the folder from, so an empty text means that none has
    // been picked.
    void show_chosen(const QString& folder) {
        chosen_box_->setText(folder);
        chosen_label_->setVisible(!folder.isEmpty());
        chosen_box_->setVisible(!folder.isEmpty());
    }

    void estimate() {
        // The notice lives inside the lambda, so it is gone before a refusal is handled. After a
        // refusal the figures stay hidden, as sw_opcion left them.
        const auto estimate = [this] {
            ProgressNotice notice("Comprimiendo Archivos \n.....Espere por favor");
            return backup_.estimate_floppies(notice.pulser());
        }();
        if (!refused(estimate)) show_estimate(*estimate);
    }

    /// An estimate of no floppies is none.
    void show_estimate(const FloppyEstimate& estimate) {
        size_label_->setText(
            QString("El tamaño estimado del archivo de la copia de respaldo es  --->  %1 Kbyte")
                .arg(estimate.kilobytes));
        floppies_label_->setText(QString("Es necesario (%1)  Disquete(s) VACIO(S)").arg(estimate.floppies));
        offer({size_label_, floppies_label_}, estimate.floppies > 0);
        // An estimate of 3 shows the pictures at 0, 1 and 2 and hides the others. Beyond
        // most_floppies all the pictures show, and the label alone gives the number.
        for (int at = 0; at < most_floppies; ++at) offer({floppy_pictures_[at]}, at < estimate.floppies);
    }

    void copy_now() {
        const bool to_floppy = target() == BackupTarget::floppy;
        if (to_floppy &&
            !confirm("Inserte Disquete (Vacio) en la Unidad de Disco (A:) \n\nDesea Continuar  ?",
                     "Copia de Respaldo de la Información")) {
            // Nothing has been prepared or written yet; the screen stays open with the way out in
            // focus.
            return focus_on(later_);
        }
        // The text of the box is empty unless a folder was picked under the present option.
        const auto folder = backup_.prepare(target(), chosen_box_->text());
        if (refused(folder)) return;

        // Declared outside the block so that it outlives the notice, which closes before the
        // message is shown.
        QStringList left_out;
        {
            ProgressNotice notice("COMPRIMIENDO ARCHIVOS.....");
            left_out = backup_.make(target(), *folder, name_, notice.pulser());
        }
        QString done = QString("COPIA CONCLUIDA  \n\nFue guardado en  :  %1\n\nEl Archivo       :  %2")
                           .arg(to_floppy ? floppy_name : *folder, name_box_->text());
        if (!left_out.isEmpty()) {
            for (QString& path : left_out) path = QDir::toNativeSeparators(path);
            done +=
                "\n\nNo se copiaron, porque son enlaces o no son archivos comunes:\n" + left_out.join('\n');
        }
        tell(done, "Copia de Respaldo", left_out.isEmpty() ? Icon::information : Icon::exclamation);
        leave();
    }

    // Stays ahead of name_ and default_path_: members are initialised in the order of their
    // declaration, and both of those call it.
    Backup backup_;
    /// Made when the screen opens: the box shows the very file that is written, and so does the message.
    const QString name_ = backup_.name();
    OptionGroup* options_;
    QLabel* default_label_;
    QLabel* default_path_ = label(backup_.default_folder(), "lbl_ruta");
    QLabel* chosen_label_;
    TextBox* chosen_box_ = display_only(new TextBox("txt_rutae_", 4096));
    Button* browse_ = new Button("cmd_examinar", {"&Examinar", "vur_bcarpeta24l.bmp"}, [this] { browse(); });
    QLabel* size_label_ = label({}, "lbl_tamanio");
    QLabel* floppies_label_ = label({}, "lbl_disks");
    std::vector<QLabel*> floppy_pictures_;
    TextBox* name_box_ = display_only(new TextBox("txt_nom_arch", 40));
    // Kept as a member because copy_now moves the focus to it.
    Button* later_ = new Button("CMDMas_tarde", {"&No ahora", "vur_salir_.bmp"}, [this] { leave(); });
};

} // namespace

// Sets no floppy_option, so the screen offers two targets.
ScreenMaker leave_screen() {
    return maker<BackupScreen>(BackupForm{
        .occasion = Backup::Occasion::leaving,
        .look = {"cn_backs", "Copia de Seguridad", "RESPALDO DE LA INFORMACION", Frame::heavy, Band::footer},
        .question = "¿ Que desea hacer ?",
        .warning =
            "ADVERTENCIA!!!     ,para obtener una copia completa de la Informacion Contable (Asientos, Mayores, Balance... Etc.), si el SISTEMA CONTABLE TOL-VUR está siendo utilizado por otros USUARIOS, deben abandonar el SISTEMA CONTABLE",
        .default_label = "Carpeta por defecto--->",
        .chosen_label = "Carpeta ---> ",
        .name_title = "  Nombre del Archivo  ",
        .copy_caption = "&Obtener copia ahora"});
}

// Sets no warning, so that panel is missing, and adds floppies as the third option.
ScreenMaker backup_screen() {
    return maker<BackupScreen>(
        BackupForm{.occasion = Backup::Occasion::on_demand,
                   .look = {"cn_backn", "Copia de Seguridad       [MODULO CONTABLE]",
                            "COPIA DE RESPALDO DE LA INFORMACION", Frame::nom, Band::footer},
                   .question = "¿  Que desea hacer  ?",
                   .floppy_option = "Copiar la Información Contable en la Unidad del Disco (A:)",
                   .default_label = "La carpeta por defecto es ---> ",
                   .chosen_label = "Carpeta seleccionada ---> ",
                   .name_title = "Nombre del Archivo ",
                   .copy_caption = "&Obtener una copia ahora"});
}
